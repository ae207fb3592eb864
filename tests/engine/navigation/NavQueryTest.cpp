/*
 * Asks the navigation queries for paths, nearest points and samples along paths, on grounds whose
 * layout gives the answers. Most tests install a mesh through Use and then call the static
 * Navigation functions, which work on the world's current mesh, area names and area costs. An area
 * mask lists the areas a query may use, so the complement of one area's bit shuts that area out.
 */
#include "tests/engine/navigation/NavigationFixture.h"

namespace Engine {
namespace {

using Harness::IsNear;
using testing::Contains;
using testing::Truly;

using NavQuery = NavigationTest;

TEST_F(NavQuery, PathCornersGoRoundTheWallThroughItsGap) {
    Use(Grounds::WalledFloor());
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    const std::vector<Vec3>& corners = path.Corners();
    ASSERT_GE(corners.size(), 3u);
    EXPECT_THAT(corners.front(), IsNear({-5, 0, -5}, 0.3f));
    EXPECT_THAT(corners.back(), IsNear({-5, 0, 5}, 0.3f));
    EXPECT_THAT(corners, Contains(Truly([](Vec3 corner) { return corner.x > Grounds::Wall.Max.x; })));
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // Checks the legs between corners, since corners that lie clear of the wall could still be
        // joined straight through it.
        EXPECT_FALSE(Grounds::CrossesFromAbove(corners[i - 1], corners[i], Grounds::Wall)) << "leg " << i;
    }
    // Round the wall's end and back: at least the two sides of a triangle with that end as its apex.
    EXPECT_GT(path.Length(), 2 * Distance(Vec3(-5, 0, -5), Vec3(5, 0, 0)));
}

TEST_F(NavQuery, APathToUnreachableGroundIsPartialAndEndsAsNearAsItCan) {
    NavGeometry ground = Grounds::Floor();
    // An island 20 m beyond the floor's edge at x = 10, with nothing to join the two.
    ground.AddFloor({{30, -2}, {34, 2}}, 0);
    Use(ground);
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, 0}, {32, 0, 0}, path));
    EXPECT_EQ(path.Status(), NavPathStatus::Partial);
    // The mesh stops an agent radius of 0.4 m short of the floor's edge, so the nearest reachable
    // point is at x = 9.6.
    EXPECT_THAT(path.Corners().back(), IsNear({10 - 0.4f, 0, 0}, 0.25f));

    // From off the mesh there is no path at all.
    EXPECT_FALSE(Navigation::CalculatePath({0, 0, 50}, {0, 0, 0}, path));
    // The same path object held a partial result before; a failed query must clear it and not
    // leave the old corners behind.
    EXPECT_EQ(path.Status(), NavPathStatus::Invalid);
    EXPECT_TRUE(path.Corners().empty());
}

TEST_F(NavQuery, NearestPointAndOnMeshTestsKnowTheFloorFromTheWall) {
    Use(Grounds::WalledFloor());
    // The mesh keeps the agent radius and some voxel rounding clear of the wall's face: about 0.55 m.
    struct Case {
        Vec3 point;
        bool onMesh;
        float reach;
        std::optional<Vec3> nearest;
    };
    const Case cases[] = {
        {{3, 0, -4}, true, 1, Vec3(3, 0, -4)},
        {{3, 0.3f, -4}, true, 1, Vec3(3, 0, -4)},    // a step's height above the floor
        {{3, 1.5f, -4}, false, 2, Vec3(3, 0, -4)},   // a jump above it
        {{0, 1, 0}, false, 0.5f, std::nullopt},      // inside the wall
        {{0, 0, 0.6f}, false, 2, Vec3(0, 0, 0.8f)},  // beside the wall, too near for an agent
        {{40, 0, 0}, false, 2, std::nullopt},        // far off the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.point));
        EXPECT_EQ(Navigation::IsOnMesh(c.point), c.onMesh);
        const std::optional<NavPoint> nearest = Navigation::NearestPoint(c.point, c.reach);
        // Has to be an ASSERT: the comparison below dereferences the expected point, which is
        // empty in the cases where nothing should be found.
        ASSERT_EQ(nearest.has_value(), c.nearest.has_value());
        if (nearest) {
            EXPECT_THAT(nearest->Position, IsNear(*c.nearest, 0.35f));
        }
    }
    EXPECT_FALSE(Navigation::NearestPoint({0, 0, 0}, -1));
}

TEST_F(NavQuery, AreasAreNamedMaskedAndCosted) {
    Use(Grounds::FloorWithPond());
    const int water = Navigation::AreaFromName("Water");
    // Stops the test on a mismatch, because the masks below are built from this number and -1 is
    // no area.
    ASSERT_EQ(water, 1);
    EXPECT_EQ(Navigation::AreaFromName("Lava"), -1);
    EXPECT_EQ(Navigation::NearestPoint({0, 0, 0}, 1)->Area, water);
    EXPECT_EQ(Navigation::NearestPoint({0, 0, 8}, 1)->Area, 0);
    EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 0}, ~Navigation::AreaBit(water)));

    const auto crossesPond = [](const NavPath& path) {
        // Drawn in by 0.1 m on each side, so that a path that hugs the pond's edge does not count
        // as crossing it. The y of the Rect holds the world's z.
        const Bounds pond{{Grounds::Pond.Min.x + 0.1f, 0, Grounds::Pond.Min.y + 0.1f},
                          {Grounds::Pond.Max.x - 0.1f, 0, Grounds::Pond.Max.y - 0.1f}};
        const std::vector<Vec3>& corners = path.Corners();
        for (std::size_t i = 1; i < corners.size(); ++i) {
            if (Grounds::CrossesFromAbove(corners[i - 1], corners[i], pond)) return true;
        }
        return false;
    };
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -6}, {0, 0, 6}, path));
    EXPECT_TRUE(crossesPond(path));
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -6}, {0, 0, 6}, path, ~Navigation::AreaBit(water)));
    EXPECT_EQ(path.Status(), NavPathStatus::Complete);
    EXPECT_FALSE(crossesPond(path));
    // Round the pond's corners (3, -3) and (3, 3) is about 14.5 m against 12 m straight through,
    // so here the cost of water, and not a mask, makes the path go round.
    Navigation::SetAreaCost(water, 20);
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -6}, {0, 0, 6}, path));
    EXPECT_FALSE(crossesPond(path));
}

TEST_F(NavQuery, ASampleAlongAPathStopsAtItsEndOrWhereItEntersAnExcludedArea) {
    Use(Grounds::FloorWithPond());
    const int water = Navigation::AreaFromName("Water");
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({0, 0, -9}, {0, 0, 9}, path));  // straight through the pond

    // The path starts at z = -9, so 4 m along it is z = -5, before the pond begins at z = -3.
    const NavPathSample early = Navigation::SampleAlongPath(path, 4);
    EXPECT_FALSE(early.StoppedShort);
    EXPECT_THAT(early.Position, IsNear({0, 0, -5}, 0.2f));
    EXPECT_EQ(early.Area, 0);

    // 9 m along is z = 0, the middle of the pond, and the default mask lets the sample in.
    const NavPathSample wet = Navigation::SampleAlongPath(path, 9);
    EXPECT_FALSE(wet.StoppedShort);
    EXPECT_EQ(wet.Area, water);

    const NavPathSample dry = Navigation::SampleAlongPath(path, 9, ~Navigation::AreaBit(water));
    EXPECT_TRUE(dry.StoppedShort);
    // Area names the ground that stopped the sample, not the one it came over; it stops at the
    // pond's edge, 6 m from the start.
    EXPECT_EQ(dry.Area, water);
    EXPECT_THAT(dry.Position, IsNear({0, 0, Grounds::Pond.Min.y}, 0.3f));
    EXPECT_NEAR(dry.Distance, 6, 0.3f);

    // Longer than the path, which is about 18 m: the sample stays at the last corner and reports
    // the distance it really covered.
    const NavPathSample beyond = Navigation::SampleAlongPath(path, 50);
    EXPECT_TRUE(beyond.StoppedShort);
    EXPECT_THAT(beyond.Position, IsNear(path.Corners().back(), 0.01f));
    EXPECT_NEAR(beyond.Distance, path.Length(), 0.01f);

    const NavPathSample none = Navigation::SampleAlongPath(NavPath(), 5);
    EXPECT_TRUE(none.StoppedShort);
    EXPECT_EQ(none.Area, -1);
}

TEST_F(NavQuery, AMeshThatNumbersAnAreaOtherwiseIsRefused) {
    // The world now has Road as area 1, while the mesh with the pond has Water under that number.
    // Polygons store numbers, so accepting the mesh would turn its water into road.
    EXPECT_EQ(Navigation::DefineArea("Road"), 1);
    EXPECT_THROW(Use(Grounds::FloorWithPond()), std::invalid_argument);
    // The refused mesh must not be left installed.
    EXPECT_EQ(Navigation::Mesh(), nullptr);
    // Names that agree join the world's.
    Use(Grounds::Floor());
    EXPECT_EQ(Navigation::AreaFromName("Road"), 1);
}

TEST_F(NavQuery, PathsStayUsableAcrossSavingAndLoading) {
    const std::vector<std::byte> bytes = NavMesh::Build(Grounds::WalledFloor())->Save();
    // Bypasses Use so that the query runs on the loaded mesh and not on a freshly built one.
    Navigation::SetMesh(NavMesh::Load(bytes));
    NavPath path;
    ASSERT_TRUE(Navigation::CalculatePath({-5, 0, -5}, {-5, 0, 5}, path));
    EXPECT_THAT(path.Corners(), Contains(Truly([](Vec3 corner) { return corner.x > Grounds::Wall.Max.x; })));
}

}  // namespace
}  // namespace Engine
