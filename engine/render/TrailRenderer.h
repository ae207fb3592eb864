#pragma once

#include <deque>

#include "engine/math/Curve.h"
#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// A strip left behind by a moving object that fades after `Lifetime` seconds of game time: tyre smoke, swings,
/// streaks of fast things.
class TrailRenderer final : public Renderer {
public:
    float Lifetime = 0.5f;           ///< Seconds a point lasts.
    float MinVertexDistance = 0.1f;  ///< Metres the object moves before a new point is laid.
    float StartWidth = 0.2f;         ///< At the object.
    float EndWidth = 0;              ///< At the oldest point.
    Gradient ColorOverAge{{0, Colors::White}, {1, Colors::White.WithAlpha(0)}};  ///< From new (0) to old (1).
    bool Emitting = true;
    /// None shares `DefaultLineMaterial`.
    std::shared_ptr<Material> SharedMaterial;

    TrailRenderer() : Renderer(true) { CastShadows = false; }

    /// Forgets the trail laid so far.
    void Clear() { points->clear(); }
    int PointCount() const { return static_cast<int>(points->size()); }

    void Advance() override;
    void Rebuild() override;
    void Gather(std::vector<DrawItem>& items) const override;

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override { return true; }
    void OnEnable() override;

private:
    struct Point {
        Vec3 Position;
        float Time = 0;  ///< Game time when it was laid.
    };

    Transient<std::deque<Point>> points;  ///< Oldest first.
    Transient<std::vector<Vec3>> positions;
    Transient<std::shared_ptr<Mesh>> mesh;
};

}  // namespace Engine
