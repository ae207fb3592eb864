/*
 * Records where an object has been and draws it as a ribbon. Advance drops expired points and lays
 * new ones, Rebuild turns the remaining points into a mesh, and Gather submits it. With Emitting
 * off, no points are laid and the strip shrinks away as the old ones expire.
 */
#include "engine/render/TrailRenderer.h"

namespace Engine {

void TrailRenderer::OnEnable() {
    // A trail does not stretch from where the object was switched off to where it comes back.
    Clear();
    Renderer::OnEnable();
}

void TrailRenderer::Advance() {
    const float now = Time::Now();
    while (!points->empty() && now - points->front().Time > Lifetime) points->pop_front();
    const Vec3 here = GetTransform().Position();
    if (Emitting && (points->empty() || Distance(points->back().Position, here) >= MinVertexDistance)) {
        points->push_back({here, now});
    }
}

void TrailRenderer::Rebuild() {
    const float now = Time::Now();
    const Vec3 here = GetTransform().Position();
    positions->clear();
    for (const Point& point : *points) positions->push_back(point.Position);
    // The strip runs to the object itself, even between laid points.
    if (Emitting && !points->empty() && points->back().Position != here) positions->push_back(here);
    if (!*mesh) *mesh = std::make_shared<Mesh>();
    // Keeps the division below from dividing by zero when Lifetime is 0.
    const float life = std::max(Lifetime, 1e-4f);
    BuildRibbon(**mesh, *positions, [&](float fraction) {
        // Turns the fraction back into a point index, rounding to the nearest: with 5 positions,
        // 0.25 gives 1. An index past the laid points is the object's own position, which has age
        // 0.
        const std::size_t index = static_cast<std::size_t>(fraction * float(positions->size() - 1) + 0.5f);
        const float age = index < points->size() ? Clamp01((now - (*points)[index].Time) / life) : 0.0f;
        return std::pair(Lerp(StartWidth, EndWidth, age), ColorOverAge.At(age));
    });
}

void TrailRenderer::Gather(std::vector<DrawItem>& items) const {
    GatherRibbon(BaseItem(), mesh->get(), SharedMaterial, items);
}

Bounds TrailRenderer::ComputeWorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : *positions) bounds.Include(point);
    bounds.Include(GetTransform().Position());
    return bounds.Grown(std::max(StartWidth, EndWidth));
}

}  // namespace Engine
