/*
 * Builds a flat ring mesh and the object that shows it. `Create` makes the object, mesh and
 * material, while `Generate` refills the mesh of an existing ring; both leave the vertices and
 * indices to `GenerateGeometry`. Vertices are laid down in outer and inner pairs, an order the
 * index arithmetic relies on.
 */
#include "game/core/camera/RingPrimitive.h"

#include <numbers>

#include "engine/render/MeshRenderer.h"

namespace Game::RingPrimitive {

namespace {

void AddVertex(Mesh& mesh, Vec3 position, Vec2 uv) {
    mesh.Positions.push_back(position);
    mesh.Uvs.push_back(uv);
    mesh.Normals.push_back(Axis::Down);
}

// Segment i spans outer vertex 2i, inner 2i + 1 and the same pair of the next segment; seen from below, where the
// normals point, both triangles run clockwise.
void AddSegmentTriangles(Mesh& mesh, std::uint32_t segment, std::uint32_t next) {
    const std::uint32_t outer = 2 * segment, inner = outer + 1, nextOuter = 2 * next, nextInner = nextOuter + 1;
    // Segment 0 followed by segment 1 gives the triangles 0, 1, 2 and 1, 3, 2, which share the
    // edge from 1 to 2.
    mesh.Indices.insert(mesh.Indices.end(), {outer, inner, nextOuter, inner, nextInner, nextOuter});
}

}  // namespace

void GenerateGeometry(Mesh& mesh, int segments, float radiusX, float radiusZ, float width) {
    const int n = Clamp(segments, MinSegments, MaxSegments);
    const float a = Clamp(radiusX, 0.0f, MaxExtent), b = Clamp(radiusZ, 0.0f, MaxExtent);
    const float w = Clamp(width, 0.0f, MaxExtent);
    // The mesh may hold an earlier ring. The indices count from 0, so old vertices left in front
    // would be drawn in place of the new ones.
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Uvs.clear();
    mesh.Colors.clear();
    mesh.Indices.clear();
    // Scales the outer texture coordinates. Equal radii give 0.5, the same circle the inner
    // vertices use; radii 4 and 2 give 1, so the outer coordinates run from -0.5 to 1.5.
    const float k = a / (2 * b);
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
        const float s = std::sin(angle), c = std::cos(angle);
        AddVertex(mesh, {a * s, 0, b * c}, {0.5f + k * s, 0.5f + k * c});
        AddVertex(mesh, {(a - w) * s, 0, (b - w) * c}, {0.5f + s / 2, 0.5f + c / 2});
    }
    // The remainder closes the ring: with 3 segments the last one joins vertices 4 and 5 to 0 and
    // 1.
    for (int i = 0; i < n; ++i) AddSegmentTriangles(mesh, i, (i + 1) % n);
    mesh.MarkChanged();
}

SceneObject& Create(int segments, float radiusX, float radiusZ, float width, Color color) {
    SceneObject& ring = SceneObject::Create("DebugRing");
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = "DebugRing";
    GenerateGeometry(*mesh, segments, radiusX, radiusZ, width);
    ring.Add<MeshRenderer>(std::move(mesh), Material::Make(color, "DebugRing"));
    ring.GetTransform().SetLocalRotation(AngleAxis(180, Axis::Right));
    return ring;
}

void Generate(SceneObject& ring, int segments, float radiusX, float radiusZ, float width) {
    const Ref<MeshRenderer> renderer = ring.Find<MeshRenderer>();
    if (!renderer) return;
    if (!renderer->Mesh) renderer->Mesh = std::make_shared<Mesh>();
    GenerateGeometry(*renderer->Mesh, segments, radiusX, radiusZ, width);
}

}  // namespace Game::RingPrimitive
