#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace Engine {

/// Triangles for a mesh collider, in the object's local space. Shared between copies, so it must not change once a
/// collider uses it.
struct CollisionMesh {
    std::vector<Vec3> Vertices;
    std::vector<int> Indices;  ///< Three to a triangle, wound clockwise seen from the side that collides.
};

/// Static ground and buildings: a triangle mesh that never joins a rigid body. Contacts on the edges between its
/// triangles are smoothed, so that a body sliding across them does not catch or hop.
class MeshCollider final : public Collider {
public:
    const std::shared_ptr<const CollisionMesh>& Mesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const CollisionMesh> triangles);

private:
    std::shared_ptr<const CollisionMesh> mesh;
};

}  // namespace Engine
