/*
 * Drives a SectorManager with a camera as its viewer and checks which sector a position belongs
 * to, which sectors are active and which changes are reported. Numbers grow by 1 along x and by 10
 * along z, so (150, 0, 50) lies in sector 56. The viewer is placed before the manager starts,
 * because the first active set is built around it. Tests then move the viewer and advance the
 * world's time until the periodic check notices.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "game/core/sectors/SectorManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

/// Moves its object at a steady velocity, step by step.
class Walker final : public Component {
public:
    // Zero leaves the viewer at rest until a test sets a speed.
    Vec3 Velocity{0};

private:
    void OnPhysicsStep() override { GetTransform().Move(Velocity * Time::Delta()); }
};

/// A grid of 10 x 10 sectors of 100 m centred on the origin, and a camera that walks over it.
class SectorGrid : public Harness::WorldTest {
protected:
    // Declared before the walker, since members are initialized in this order and the walker is
    // added to this object.
    SceneObject& viewer = SceneObject::Create("Viewer");
    Walker& walker = viewer.Add<Walker>();

    SectorGrid() { viewer.Add<Camera>(); }

    SectorManager& StartGrid(Vec3 viewerAt, bool debug = false) {
        viewer.GetTransform().SetPosition(viewerAt);
        SceneObject& holder = SceneObject::Create("Sectors");
        // The holder stays inactive while the component is set up, so IsDebug already has its
        // value when the manager is switched on.
        holder.SetActive(false);
        SectorManager& grid = holder.Add<SectorManager>();
        grid.IsDebug = debug;
        holder.SetActive(true);
        return grid;
    }

    std::vector<std::string> Raised;  ///< "+47" for an activation, "-44" for a deactivation, in order.

    // Attached after the grid has started, so the first active set is not recorded, only the
    // changes that follow.
    void Record(SectorManager& grid) {
        grid.AddOnActivateListener([this](const std::vector<int>& sectors) {
            for (int s : sectors) Raised.push_back("+" + std::to_string(s));
        });
        grid.AddOnDeactivateListener([this](const std::vector<int>& sectors) {
            for (int s : sectors) Raised.push_back("-" + std::to_string(s));
        });
    }
};

TEST_F(SectorGrid, PositionsFallIntoTheirSectorsAndOutsideTheGridIntoNone) {
    const SectorManager& grid = StartGrid({0, 0, 0});
    struct Case {
        Vec3 Position;
        int Sector;
        bool Logged;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The sector is the column plus ten times the row, each counted in steps of 100 m from -500:
    // (0, 30, 0) gives 5 + 50 = 55, and height plays no part. The far edge, x = 500, is already
    // outside but gives no error, while 500.1 does.
    const Case cases[] = {
        {{-500, 0, -500}, 0, false}, {{-401, 0, -500}, 0, false},      {{-399, 0, -500}, 1, false},
        {{0, 30, 0}, 55, false},     {{499.9f, 0, 499.9f}, 99, false}, {{500, 0, 0}, -1, false},
        {{500.1f, 0, 0}, -1, true},  {{0, 0, -500.1f}, -1, true},      {{nan, 0, 0}, -1, true},
        {{0, 0, nan}, -1, true},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(grid.GetSector(test.Position), test.Sector) << test.Position.x << ", " << test.Position.z;
        // The errors are taken in every round, so the count belongs to this position alone.
        EXPECT_EQ(TakeErrors().size(), test.Logged ? 1u : 0u) << test.Position.x << ", " << test.Position.z;
    }
    EXPECT_EQ(SectorManager::Instance().Get(), &grid);
}

TEST_F(SectorGrid, ABodyOutAtSeaBeyondTheGridIsInNoActiveSectorWithoutAnError) {
    SectorManager& grid = StartGrid({460, 0, 50});
    // Unlike GetSector, this query treats a place beyond the grid as an ordinary answer and logs
    // nothing.
    for (const Vec3& beyond : {Vec3(501.9f, -8, 119.4f), Vec3(-800, 0, 0), Vec3(0, 0, 2900)}) {
        EXPECT_FALSE(grid.IsInActiveSector(beyond)) << beyond.x << ", " << beyond.z;
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_FALSE(grid.IsInActiveSector({std::numeric_limits<float>::quiet_NaN(), 0, 0}));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << "a position that is not a number is still a fault";
}

TEST_F(SectorGrid, TheBlockAroundASectorListsTheSectorItselfLast) {
    const SectorManager& grid = StartGrid({0, 0, 0});
    // Neighbours come column by column, from lower to higher x and in each column from lower to
    // higher z. In the corner, the places outside the grid are dropped, which leaves 10, 1, 11 and
    // then 0 itself.
    EXPECT_THAT(grid.GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    EXPECT_THAT(grid.GetAroundSectors(5), ElementsAre(4, 14, 15, 6, 16, 5));
    EXPECT_THAT(grid.GetAroundSectors(55), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55));
    EXPECT_THAT(grid.GetAroundSectors(99), ElementsAre(88, 98, 89, 99));
    EXPECT_THAT(grid.GetAroundSectors(100), IsEmpty());
    EXPECT_THAT(grid.GetAroundSectors(-1), IsEmpty());
    // Sector 34 is 4 columns and 3 rows away from 0, and the root of 16 + 9 is 5.
    EXPECT_FLOAT_EQ(grid.DistanceInSectors(0, 34), 5);
    EXPECT_THAT(grid.GetSectorCenter(56), Harness::IsNear({150, 0, 50}));
}

TEST_F(SectorGrid, AViewerAtRestThatCrossesASectorRaisesActivationThenDeactivation) {
    SectorManager& grid = StartGrid({99, 0, 50});
    Record(grid);
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55))
        << "the first set, and the viewer's sector once more";
    EXPECT_TRUE(grid.IsInActiveSector({-10, 0, 150}));
    EXPECT_FALSE(grid.IsInActiveSector({250, 0, 50}));

    AdvanceSeconds(1);
    // Two metres are enough: x = 99 lies in column 5 and x = 101 in column 6. A viewer at rest is
    // checked every 2 seconds, so waiting up to 3 covers one check.
    viewer.GetTransform().SetPosition({101, 0, 50});
    ASSERT_TRUE(AdvanceUntil([&] { return grid.ViewerSector() == 56; }, 3));
    // Only the difference is reported: the column of 57 comes in and the column of 54 goes out,
    // while the two columns common to both blocks are not mentioned.
    EXPECT_THAT(Raised, ElementsAre("+47", "+57", "+67", "-44", "-54", "-64"));
    EXPECT_TRUE(grid.IsInActiveSector({250, 0, 50}));
    EXPECT_FALSE(grid.IsExtraSectors());
}

TEST_F(SectorGrid, AFastViewerAlsoKeepsTheBlockAheadOfIt) {
    SectorManager& grid = StartGrid({-30, 0, 50}, true);
    walker.Velocity = {20, 0, 0};
    ASSERT_TRUE(AdvanceUntil([&] { return grid.ViewerSector() == 55; }, 5));
    std::vector<int> active = grid.GetAllActiveSectors();
    // Drops the last entry, the viewer's sector listed a second time, since the matcher below
    // counts repeats.
    active.pop_back();
    EXPECT_THAT(active, UnorderedElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 47, 57, 67));
    EXPECT_TRUE(grid.IsExtraSectors());
    EXPECT_FLOAT_EQ(grid.DynamicSectorSize(), 200);
    // The block around 54 had columns 3 to 5. The new set has columns 4 to 7, so columns 6 and 7
    // are added and column 3 is dropped.
    EXPECT_THAT(grid.DebugActiveSectors(), UnorderedElementsAre(46, 56, 66, 47, 57, 67)) << "after the block around 54";
    EXPECT_THAT(grid.DebugDeactiveSectors(), UnorderedElementsAre(43, 53, 63));
}

TEST_F(SectorGrid, TheCheckComesSoonerTheFasterTheViewerMoves) {
    const std::pair<float, float> speedsAndPeriods[] = {{0, 2}, {0.05f, 2}, {5, 1}, {15, 0.5f}, {35, 0.25f}};
    for (const auto& [speed, period] : speedsAndPeriods) {
        // Each speed gets a fresh world, so the round makes its own camera and does not use the
        // fixture's viewer.
        Restart();
        SceneObject& camera = SceneObject::Create("Viewer");
        camera.Add<Camera>();
        camera.GetTransform().SetPosition({-400, 0, 0});
        camera.Add<Walker>().Velocity = {0, 0, speed};
        const SectorManager& grid = SceneObject::Create("Sectors").Add<SectorManager>();
        // Longer than the longest period of 2 seconds, so a check has measured the speed. Even at
        // 35 m/s the viewer covers 122.5 m and stays on the grid.
        AdvanceSeconds(3.5);
        // The timer's interval includes the previous check's overshoot, so a speed reads up to a step's share low.
        if (speed < SectorManager::VelocityEpsilon) {
            EXPECT_FLOAT_EQ(grid.CheckPeriod(), period) << speed << " m/s is rest";
        } else {
            EXPECT_NEAR(grid.CheckPeriod(), period, period * 0.03f) << speed << " m/s";
        }
    }
}

TEST_F(SectorGrid, AViewerThatLeavesTheGridDeactivatesEverySectorAndLooksNowhereAhead) {
    SectorManager& grid = StartGrid({460, 0, 50});
    Record(grid);
    // From x = 460 the edge at 500 is 40 m away, which takes about 1.3 seconds at this speed.
    walker.Velocity = {30, 0, 0};
    ASSERT_TRUE(AdvanceUntil([&] { return grid.ViewerSector() == -1; }, 5));
    EXPECT_THAT(TakeErrors(), Not(IsEmpty())) << "the viewer's position is out of the net";
    // The single entry is the viewer's own sector, which is now none.
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(-1));
    // By number alone the sector after 59 is 60, which lies at the opposite edge in the next row,
    // so a look ahead that forgot the edge would show up here as an activation.
    for (const std::string& line : Raised) {
        EXPECT_EQ(line[0], '-') << "nothing is activated on leaving, not even at the grid's far side";
    }
    EXPECT_THAT(Raised, UnorderedElementsAreArray({"-48", "-58", "-68", "-49", "-59", "-69"}));
}

}  // namespace
}  // namespace Game
