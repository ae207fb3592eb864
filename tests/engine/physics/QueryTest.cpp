/*
 * Checks rays, sphere casts, line casts and overlaps against scenes whose answers can be worked
 * out by hand. The tests run no physics steps: they place colliders and query at once, so the
 * queries must see the poses as they stand. Several tests use very large boxes far from the
 * origin, where rounding in float arithmetic is coarsest, and count wrong answers over many
 * probes.
 */
#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

using QueryTest = PhysicsTest;

TEST_F(QueryTest, CastsSeePosesWrittenSinceTheLatestStepAndIncludeTriggers) {
    SceneObject& target = StaticBox("Target", {0, 0, 5}, {1, 1, 1});
    SceneObject& zone = StaticBox("Zone", {0, 0, 2}, {1, 1, 1});
    zone.Find<Collider>()->SetTrigger(true);
    auto first = Physics::Raycast({0, 0, 0}, Axis::Forward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Collider->Name(), "Zone");
    // The zone is centred at z = 2 and 1 deep, so its near face is at 1.5.
    EXPECT_NEAR(first->Distance, 1.5f, 1e-3f);
    EXPECT_THAT(first->Normal, IsNear(Axis::Back, 1e-3f));
    // Brings the target's near face to 0.5, in front of the zone's. A cast that still used the old
    // pose would report the zone again.
    target.GetTransform().SetPosition({0, 0, 1});  // No step in between.
    first = Physics::Raycast({0, 0, 0}, Axis::Forward);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Collider->Name(), "Target");
    EXPECT_NEAR(first->Distance, 0.5f, 1e-3f);
}

TEST_F(QueryTest, CastsSkipAColliderTheyStartInside) {
    Physics::SetGravity({});
    // Reaches from z = -2 to 2, so both the ray and the sphere below start within it.
    RigidBody& car = Crate("Car", {0, 0, 0}, {2, 2, 4});
    StaticBox("Wall", {0, 0, 5}, {4, 4, 0.2f});
    auto hit = Physics::Raycast({0, 0, 0}, Axis::Forward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->Name(), "Wall");
    EXPECT_TRUE(hit->Body == nullptr);
    auto swept = Physics::SphereCast({0, 0, 1.5f}, 0.5f, Axis::Forward, 10);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->Collider->Name(), "Wall");
    // The wall's near face is at 5 - 0.1 = 4.9; taking off the radius 0.5 and the start 1.5 leaves
    // 2.9. The distance is how far the sphere's centre travels, not where it touches.
    EXPECT_NEAR(swept->Distance, 5 - 0.1f - 0.5f - 1.5f, 0.02f);
    // From outside, the same body is hit.
    hit = Physics::Raycast({0, 0, -5}, Axis::Forward, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Collider->Name(), "Car");
    EXPECT_TRUE(hit->Body == &car);
}

TEST_F(QueryTest, RaysLandOnTheSeamBetweenBoxesAndOnTheTopsOfLongTallOnes) {
    // Two pieces of ground, sharing a face, far from the origin.
    StaticBox("West", {250, -2, 300}, {100, 4, 160});
    StaticBox("East", {350, -2, 300}, {100, 4, 160});
    // The first ray falls exactly on the shared face at x = 300, the second does so 1 m from the
    // end, and the others land near outer edges of one box.
    for (const Vec3& origin : {Vec3(300, 5, 300), Vec3(300, 5, 221), Vec3(210, 5, 377), Vec3(399.5f, 5, 250)}) {
        auto down = Physics::Raycast(origin, Axis::Down);
        ASSERT_TRUE(down) << origin.x << " " << origin.z;
        EXPECT_NEAR(down->Point.y, 0, 1e-3f) << origin.x << " " << origin.z;
        EXPECT_THAT(down->Normal, IsNear(Axis::Up, 1e-3f));
    }
    // A seam at an uneven place, where each box's own frame rounds the ray a hair outside it.
    StaticBox("Pavement", {-361.35f, -0.5f, -230}, {76.7f, 1, 90.3f});
    // Both boxes end at x = -323: -361.35 + 38.35 and -301.15 - 21.85. Rays down that line must
    // hit one of them, whichever it is, so only the height is checked.
    StaticBox("Kerb", {-301.15f, -0.5f, -230}, {43.7f, 1, 90.3f});
    for (float z = -270; z < -190; z += 1.3f) {
        auto down = Physics::Raycast({-323, 2, z}, Axis::Down, 5);
        ASSERT_TRUE(down) << "the seam at " << z;
        EXPECT_NEAR(down->Point.y, 0, 1e-3f) << z;
    }
    StaticBox("Street", {177.5f, -1.94f, 0}, {155, 4.12f, 500});
    for (const Vec3& origin : {Vec3(144.1f, 8.46f, -12.28f), Vec3(149.6f, 15.18f, 70.38f), Vec3(184.3f, 21.9f, 8.8f)}) {
        auto down = Physics::Raycast(origin, Axis::Down);
        ASSERT_TRUE(down) << origin.x;
        EXPECT_NEAR(down->Point.y, 0.12f, 1e-3f) << origin.x;
    }
    StaticBox("Tower", {0, 30, -50}, {60, 60, 2});
    for (const float x : {-29.0f, 0.0f, 15.0f}) {
        auto top = Physics::Raycast({x, 80, -50}, Axis::Down);
        ASSERT_TRUE(top) << x;
        EXPECT_NEAR(top->Point.y, 60, 1e-3f) << x;
        // Starts 29 m in front of the tower and 1 m above its foot, and should meet the face at z
        // = -50 + 1 = -49.
        auto side = Physics::Raycast({x, 1, -20}, Axis::Back);
        ASSERT_TRUE(side) << x;
        EXPECT_NEAR(side->Point.z, -49, 1e-3f) << x;
    }
}

TEST_F(QueryTest, AShortRayFindsTheTopOfAHugeThinBoxAndNotTheGroundBelowIt) {
    // A sea bed 6 km across and 1 m thick, and a raised street over a road, probed as a foot does: from just above.
    StaticBox("Bed", {0, -8.5f, 0}, {6000, 1, 6000});
    StaticBox("Road", {800, -2, 0}, {300, 4.04f, 900});
    StaticBox("Street", {800, -1.94f, 0}, {300, 4.12f, 900});
    int wrong = 0;
    for (int i = 0; i < 300; ++i) {
        // Starts 0.5 above the bed's top at -8. With a length of 2 the ray ends at -9.5, below the
        // bed's underside at -9, so it crosses the whole box.
        const Vec3 bed{-2900.0f + i * 19.3f, -7.5f, 1400.0f - i * 9.7f};
        // Makes a grid of 20 columns and 15 rows over the street: i % 20 picks the column, and the
        // whole-number division i / 20 the row.
        const Vec3 street{660.0f + (i % 20) * 14.1f, 2, -440.0f + (i / 20) * 58.3f};
        const auto onBed = Physics::Raycast(bed, Axis::Down, 2);
        const auto onStreet = Physics::Raycast(street, Axis::Down, 5);
        if (!onBed || std::abs(onBed->Point.y + 8) > 1e-3f) ++wrong;
        // The road's top at 0.02 lies just under the street's at 0.12, and the ray reaches both,
        // so name and height must agree.
        if (!onStreet || onStreet->Collider->Name() != "Street" || std::abs(onStreet->Point.y - 0.12f) > 1e-3f) ++wrong;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(QueryTest, ASphereCastMeetsAHugeBoxFarOutAndRoundsTheEdgesOfASmallOne) {
    StaticBox("Bed", {0, -8.5f, 0}, {6000, 1, 6000});
    int wrong = 0;
    for (int i = 0; i < 300; ++i) {
        const Vec3 origin{-2900.0f + i * 19.3f, -7.5f, 1400.0f - i * 9.7f};
        const auto hit = Physics::SphereCast(origin, 0.2f, Axis::Down, 2);
        // The sphere's lowest point starts at -7.7 and meets the bed at -8, hence 0.3 of travel.
        if (!hit || std::abs(hit->Distance - 0.3f) > 1e-3f || hit->Normal.y < 0.999f) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "of 300";
    // Past the side of a cube, a sphere comes down onto its top edge.
    StaticBox("Cube", {0, 0, 0}, {2, 2, 2});
    // The centre passes 0.3 outside the cube's side at x = 1. With a radius of 0.5 it touches the
    // edge when it is sqrt(0.25 - 0.09) = 0.4 above the top, at y = 1.4, after 3.6 of travel. The
    // normal runs from the edge to the centre: (0.3, 0.4) / 0.5 = (0.6, 0.8).
    const auto edge = Physics::SphereCast({1.3f, 5, 0}, 0.5f, Axis::Down, 10);
    ASSERT_TRUE(edge);
    EXPECT_EQ(edge->Collider->Name(), "Cube");
    EXPECT_NEAR(edge->Distance, 5 - 1.4f, 1e-3f);
    EXPECT_THAT(edge->Normal, IsNear({0.6f, 0.8f, 0}, 1e-3f));
    EXPECT_THAT(edge->Point, IsNear({1, 1, 0}, 1e-3f));
    // Here the centre passes 0.6 from the side, more than the radius. The sphere's lowest point
    // ends at -5.5, so the bed at -8 is not reached either.
    EXPECT_FALSE(Physics::SphereCast({1.6f, 5, 0}, 0.5f, Axis::Down, 10)) << "clear of it";
}

TEST_F(QueryTest, AllHitsComeNearestFirstOncePerColliderAndFillABuffer) {
    // Created farthest first, so a result in order of creation would fail the checks on nearest
    // first.
    for (int i = 3; i >= 1; --i) StaticBox(fmt::format("Box{}", i), {0, 0, i * 2.0f}, {1, 1, 1});
    const auto all = Physics::RaycastAll({0, 0, 0}, Axis::Forward, 100);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Collider->Name(), "Box1");
    EXPECT_EQ(all[2].Collider->Name(), "Box3");
    std::array<RaycastHit, 2> buffer;
    // Three boxes are in reach but only two fit. The return value counts the hits written, and
    // those kept are the nearest.
    EXPECT_EQ(Physics::RaycastInto(buffer, {0, 0, 0}, Axis::Forward, 100), 2);
    EXPECT_EQ(buffer[1].Collider->Name(), "Box2");
    // The nearest face is at 1.5, beyond a ray of length 1.
    EXPECT_EQ(Physics::RaycastInto(buffer, {0, 0, 0}, Axis::Forward, 1), 0);
}

TEST_F(QueryTest, MasksZeroDirectionsAndZeroLengthsHitNothing) {
    // The wall is on layer 10, which the first mask leaves out and the second includes.
    StaticBox("Wall", {0, 0, 3}, {4, 4, 1}, 10);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Axis::Forward, 10, LayerMask{9}));
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Axis::Forward, 10, LayerMask{9, 10}));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3(), 10));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Axis::Forward, 0));
    EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.5f, Vec3(), 10));
    EXPECT_FALSE(Physics::Linecast({0, 0, 0}, {0, 0, 0}));
    EXPECT_TRUE(Physics::Linecast({0, 0, 0}, {0, 0, 5}));
}

TEST_F(QueryTest, AMeshIsHitFromItsFrontAndASphereCastOnItDoesNotReportTheGroundItStandsOn) {
    auto floor = std::make_shared<CollisionMesh>();
    floor->Vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    // This winding makes the triangles face up: the cross product of the first one's edges, (0, 0,
    // 20) and (20, 0, 20), points along +y. Reversing the order would swap the two ray results
    // below.
    floor->Indices = {0, 1, 2, 0, 2, 3};
    SceneObject::Create("Ground").Add<MeshCollider>().SetMesh(floor);
    StaticBox("Kerb", {0, 0.25f, 4}, {4, 0.5f, 0.5f});
    auto down = Physics::Raycast({0, 1, 0}, Axis::Down);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->Collider->Name(), "Ground");
    EXPECT_FALSE(Physics::Raycast({0, -1, 0}, Axis::Up)) << "the back of the mesh";
    // A sphere of radius 0.3 at height 0.3 just touches the ground along its whole way. The cast
    // must pass over that contact and report the kerb ahead.
    auto swept = Physics::SphereCast({0, 0.3f, 0}, 0.3f, Axis::Forward, 10);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->Collider->Name(), "Kerb");
}

TEST_F(QueryTest, OverlapsFindEachColliderOnce) {
    SceneObject& car = SceneObject::Create("Car");
    // One body owns the colliders of both children, and the overlap must list them separately, not
    // once for the body.
    car.Add<RigidBody>();
    car.AddChild("Front", {0, 0, 1}).Add<BoxCollider>();
    car.AddChild("Back", {0, 0, -1}).Add<BoxCollider>();
    StaticBox("Far", {10, 0, 0}, {1, 1, 1});
    auto near = Physics::OverlapSphere({0, 0, 0}, 1);
    std::vector<std::string> names;
    for (auto& collider : near) names.push_back(collider->Name());
    EXPECT_THAT(names, testing::UnorderedElementsAre("Front", "Back"));
    EXPECT_EQ(Physics::OverlapBox({0, 0, 1.2f}, Vec3(0.1f)).size(), 1u);
    // The sphere spans x = 4 to 6, in the gap between the car and the far box, which starts at
    // 9.5.
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1).empty());
}

}  // namespace
}  // namespace Harness
