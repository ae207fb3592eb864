#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Ribbon.h"

namespace Engine {

/// A strip through a list of points that always faces the camera: ropes, beams, tracers, marks on the ground.
class LineRenderer final : public Renderer {
public:
    std::vector<Vec3> Positions;
    bool UseWorldSpace = true;  ///< Otherwise the points are in the object's space and move with it.
    bool Loop = false;          ///< Joins the last point back to the first.
    float StartWidth = 0.1f;    ///< Metres.
    float EndWidth = 0.1f;
    Color StartColor = Colors::White;
    Color EndColor = Colors::White;
    /// None shares `DefaultLineMaterial`.
    std::shared_ptr<Material> SharedMaterial;

    LineRenderer() : Renderer(true) { CastShadows = false; }

    void Rebuild() override;
    void Gather(std::vector<DrawItem>& items) const override;

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override { return true; }

private:
    Transient<std::vector<Vec3>> worldPoints;
    Transient<std::shared_ptr<Mesh>> mesh;
};

}  // namespace Engine
