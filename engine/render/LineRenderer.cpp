/*
 * Turns a list of points into a ribbon mesh in world space, with width and colour blended from
 * start to end.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

void LineRenderer::Rebuild() {
    std::vector<Vec3>& points = *worldPoints;
    points.clear();
    const Transform& transform = GetTransform();
    for (const Vec3& point : Positions) points.push_back(UseWorldSpace ? point : transform.PointToWorld(point));
    // Closing needs at least three points: A, B, C becomes A, B, C, A, while two would only
    // retrace their one segment.
    if (Loop && points.size() > 2) points.push_back(points.front());
    if (!*mesh) *mesh = std::make_shared<Mesh>();
    BuildRibbon(**mesh, points, [this](float fraction) {
        return std::pair(Lerp(StartWidth, EndWidth, fraction), Lerp(StartColor, EndColor, fraction));
    });
}

void LineRenderer::Gather(std::vector<DrawItem>& items) const {
    GatherRibbon(BaseItem(), mesh->get(), SharedMaterial, items);
}

Bounds LineRenderer::ComputeWorldBounds() const {
    Bounds bounds;
    const Transform& transform = GetTransform();
    for (const Vec3& point : Positions) bounds.Include(UseWorldSpace ? point : transform.PointToWorld(point));
    // Widths 0.1 and 0.3 grow the box by 0.3 on the points' bounds.
    return bounds.Grown(std::max(StartWidth, EndWidth));
}

}  // namespace Engine
