#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"
#include "game/core/Layers.h"

namespace Game::Testing {

/// Ground of every kind a run meets, on top of flat ground at y = 0 along +z: rolling triangles from z 4 to 44 that
/// are level with the flat ground where they start and end, a ramp from z 30 up to a platform 1.1 m high, a kerb on
/// the platform, and a drop off its far end at z 48.
class RoughCourse {
public:
    static void Build() {
        AddHills({-20, 0, 4}, 40, 24);
        Block("Ramp", {0, 0.5f, 34}, {4, 0.4f, 8}, FromEuler(-8, 0, 0));
        Block("Platform", {0, 0.55f, 43}, {4, 1.1f, 10});
        Block("Kerb", {0, 1.175f, 45}, {4, 0.15f, 2});
    }

    /// Height of the ground under a point, seen from above.
    static float GroundUnder(Vec3 point) {
        const auto hit = Physics::Raycast(WithY(point, 50), Axis::Down, 100, LayerMask{Layer::Terrain});
        return hit ? hit->Point.y : -Infinity;
    }

private:
    static void Block(std::string name, Vec3 centre, Vec3 size, Quat rotation = NoRotation) {
        SceneObject& block = SceneObject::Create(std::move(name));
        block.SetLayer(Layer::Terrain);
        block.GetTransform().SetPose(centre, rotation);
        block.Add<BoxCollider>().SetSize(size);
    }

    /// A grid of triangles whose height rolls by up to 0.4 m, `size` metres on a side from `corner`.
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

}  // namespace Game::Testing
