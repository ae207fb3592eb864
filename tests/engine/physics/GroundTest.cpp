#include "engine/physics/MeshCollider.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace Harness {
namespace {

/// Holds a horizontal speed as a walking motor does, and leaves the vertical speed to physics.
class Runner final : public Component {
public:
    Vec3 Heading{0, 0, 4};
    float Highest = -Infinity;
    float Lowest = Infinity;
    float SlowestSpeed = Infinity;

private:
    void OnPhysicsStep() override {
        RigidBody& body = *Find<RigidBody>();
        const float y = body.Position().y;
        if (Time::Now() > 0.5f) {
            SlowestSpeed = std::min(SlowestSpeed, Length(Flat(body.Velocity())));
            Highest = std::max(Highest, y);
            Lowest = std::min(Lowest, y);
        }
        body.SetVelocity(Heading + Vec3(0, body.Velocity().y, 0));
    }
};

/// A square grid of quads, `cells` to a side, each `size` metres, with its corner at `origin`.
std::shared_ptr<CollisionMesh> Grid(Vec3 origin, int cells, float size) {
    auto mesh = std::make_shared<CollisionMesh>();
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) mesh->Vertices.push_back(origin + Vec3(x * size, 0, z * size));
    }
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const int corner = z * (cells + 1) + x;
            const int above = corner + cells + 1;
            mesh->Indices.insert(mesh->Indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    return mesh;
}

SceneObject& Ground(std::string name, std::shared_ptr<CollisionMesh> mesh) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetLayer(8);
    object.Add<MeshCollider>().SetMesh(std::move(mesh));
    return object;
}

Runner& Walker(Vec3 feet) {
    SceneObject& hero = SceneObject::Create("Hero");
    hero.GetTransform().SetPosition(feet);
    auto& capsule = hero.Add<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2);
    capsule.SetCenter({0, 1, 0});
    capsule.SetMaterial({0, 0});
    RigidBody& body = hero.Add<RigidBody>();
    body.SetMass(75);
    body.SetFrozen(Freeze::Rotation);
    return hero.Add<Runner>();
}

using GroundTest = PhysicsTest;

TEST_F(GroundTest, ACapsuleRunsAcrossTileSeamsWithoutAHop) {
    // One merged mesh of small tiles, then separate tiles side by side.
    Ground("Street", Grid({-2, 0, -2}, 16, 0.5f));
    for (int i = 0; i < 4; ++i) Ground(fmt::format("Tile{}", i), Grid({-2, 0, 6.0f + 2 * i}, 2, 1));
    Runner& runner = Walker({0, 0.01f, 0});
    Steps(3 * 50);
    EXPECT_GT(runner.GetTransform().Position().z, 10) << "it reached the separate tiles";
    EXPECT_LT(runner.Highest, 0.02f);
    EXPECT_GT(runner.Lowest, -0.03f);
    EXPECT_GT(runner.SlowestSpeed, 3.95f);
}

TEST_F(GroundTest, ACapsuleRunsUpARampedKerbWithoutASnag) {
    // Road, a ramp of 15 cm over 60 cm, and the pavement, all in one mesh as a street is merged.
    auto street = std::make_shared<CollisionMesh>();
    const float depth[] = {-2, 3, 3.6f, 10};
    const float height[] = {0, 0, 0.15f, 0.15f};
    for (int row = 0; row < 4; ++row) {
        street->Vertices.push_back({-2, height[row], depth[row]});
        street->Vertices.push_back({2, height[row], depth[row]});
    }
    for (int row = 0; row < 3; ++row) {
        const int a = row * 2;
        street->Indices.insert(street->Indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
    Ground("Street", street);
    Runner& runner = Walker({0, 0.01f, 0});
    Steps(2 * 50);
    const Vec3 feet = runner.GetTransform().Position();
    EXPECT_GT(feet.z, 7);
    EXPECT_NEAR(feet.y, 0.15f, 0.03f) << "up on the pavement";
    EXPECT_GT(runner.SlowestSpeed, 3.5f);
    EXPECT_LT(runner.Highest, 0.15f + 0.08f);
}

}  // namespace
}  // namespace Harness
