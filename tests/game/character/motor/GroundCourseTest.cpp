#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/game/character/motor/MotorFixture.h"

namespace Game::Testing {
namespace {

/// Rolling ground of triangles, a ramp up to a platform with a kerb and a drop off its far end.
class GroundCourse : public OnFoot {
protected:
    GroundCourse() {
        AddHills({-20, 0, 4}, 40, 24);
        SceneObject& ramp = AddBlock("Ramp", {0, 0.5f, 34}, {4, 0.4f, 8}, Layer::Terrain);
        ramp.GetTransform().SetRotation(FromEuler(-8, 0, 0));
        AddBlock("Platform", {0, 0.55f, 43}, {4, 1.1f, 10}, Layer::Terrain);
        AddBlock("Kerb", {0, 1.175f, 45}, {4, 0.15f, 2}, Layer::Terrain);
    }

    /// A grid of triangles whose height rolls by up to 0.4 m, with `size` metres on a side at `corner`.
    static void AddHills(Vec3 corner, float size, int cells) {
        auto mesh = std::make_shared<CollisionMesh>();
        const float cell = size / float(cells);
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
                // Level with the flat ground where it starts and ends.
                const float height = 0.4f * std::sin(float(x) * 0.7f) * std::sin(Pi * float(z) / float(cells));
                mesh->Vertices.push_back({float(x) * cell, height, float(z) * cell});
            }
        }
        for (int z = 0; z < cells; ++z) {
            for (int x = 0; x < cells; ++x) {
                const int a = z * (cells + 1) + x, b = a + cells + 1;
                mesh->Indices.insert(mesh->Indices.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
        SceneObject& hills = SceneObject::Create("Hills");
        hills.SetLayer(Layer::Terrain);
        hills.GetTransform().SetPosition(corner);
        hills.Add<MeshCollider>().SetMesh(mesh);
    }

    /// Height of the ground under a point, seen from above.
    static float GroundUnder(Vec3 point) {
        const auto hit = Physics::Raycast(WithY(point, 50), Axis::Down, 100, LayerMask{Layer::Terrain});
        return hit ? hit->Point.y : -Infinity;
    }
};

TEST_F(GroundCourse, HeNeverFallsThroughTheGround) {
    const Vec3 route[] = {{0, 0, 8}, {-8, 0, 16}, {6, 0, 24}, {0, 0, 30}, {0, 0, 52}, {0, 0, 60}};
    float deepest = 0;
    for (const Vec3& waypoint : route) {
        const bool reached = AdvanceUntil(
            [&] {
                Steer(Normalized(Flat(waypoint - Position())), true);
                deepest = std::min(deepest, Position().y - GroundUnder(Position()));
                return Distance(Flat(Position()), waypoint) < 1;
            },
            15);
        ASSERT_TRUE(reached) << "stuck short of " << waypoint.x << ", " << waypoint.z << " at z " << Position().z;
    }
    EXPECT_GT(deepest, -0.1f) << "the feet never sink into the ground";
    Steer(Vec3(0));
    AdvanceSeconds(1);
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_TRUE(motor->AnimOnGround);
}

}  // namespace
}  // namespace Game::Testing
