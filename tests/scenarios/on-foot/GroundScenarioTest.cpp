#include "engine/physics/MeshCollider.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

/// Rolling ground of triangles, a ramp up to a platform with a kerb on it, and a drop off the platform's end.
class RoughGround : public OnFootScene {
protected:
    RoughGround() {
        AddHills({-20, 0, 4}, 40, 24);
        AddBlock("Ramp", {0, 0.5f, 34}, {4, 0.4f, 8}, Layer::Terrain, FromEuler(-8, 0, 0));
        AddBlock("Platform", {0, 0.55f, 43}, {4, 1.1f, 10}, Layer::Terrain);
        AddBlock("Kerb", {0, 1.175f, 45}, {4, 0.15f, 2}, Layer::Terrain);
    }

    /// A grid of triangles whose height rolls by up to 0.4 m, level with the flat ground where it starts and ends.
    static void AddHills(Vec3 corner, float size, int cells) {
        auto mesh = std::make_shared<CollisionMesh>();
        const float cell = size / float(cells);
        for (int z = 0; z <= cells; ++z) {
            for (int x = 0; x <= cells; ++x) {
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
};

TEST_F(RoughGround, HeNeverFallsThroughTheGround) {
    hands.PressKey(Key::LeftShift);
    hands.PressKey(Key::W);
    float deepest = 0;
    const bool across = AdvanceUntil(
        [&] {
            deepest = std::min(deepest, Position().y - GroundUnder(Position()));
            return Position().z > 55;
        },
        20);
    hands.ReleaseKey(Key::W);
    hands.ReleaseKey(Key::LeftShift);
    ASSERT_TRUE(across) << "stuck at z " << Position().z;
    EXPECT_GT(deepest, -0.1f) << "his feet never sink into the ground";
    AdvanceSeconds(1);
    EXPECT_NEAR(Position().y, 0, 0.05f) << "standing after the drop";
}

}  // namespace
}  // namespace Game::Scenarios
