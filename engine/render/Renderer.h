#pragma once

#include <vector>

#include "engine/render/DrawItem.h"
#include "engine/scene/Scene.h"

namespace Engine {

/// Anything that draws into the 3D scene. It joins the renderer while it runs and is culled by its world bounds.
class Renderer : public Component {
public:
    bool CastShadows = true;
    bool ReceiveShadows = true;
    /// Metres from the camera to the nearest point of its bounds beyond which neither pass draws it; 0 draws it at
    /// any distance. Lets merged clusters of small props drop out where they would be specks yet cost full price.
    float DrawDistance = 0;
    /// Metres, measured the same way, within which it is not drawn: for a plainer stand-in that takes over from a
    /// detailed version whose `DrawDistance` this is. The two have the same bounds, so exactly one of them is drawn.
    float DrawBeyond = 0;

    /// Whether `eye` lies within `DrawDistance` and beyond `DrawBeyond`.
    bool InReachOf(Vec3 eye) const;

    /// The world box around what it draws, cached while its object stays where it is.
    const Bounds& WorldBounds() const;

    /// Adds what it draws now. Called for renderers that may be seen, once for each pass that draws them.
    virtual void Gather(std::vector<DrawItem>& items) const = 0;

    /// Once a frame, whether anything is drawn or not: where renderers that change by themselves (particles,
    /// trails) move on.
    virtual void Advance() {}
    /// Before each picture, for all cameras at once: where renderers whose geometry changes rebuild it.
    virtual void Rebuild() {}

    /// Whether `Advance` or `Rebuild` do anything, so that the others are not called for nothing.
    bool IsDynamic() const { return dynamic; }

protected:
    explicit Renderer(bool dynamic = false) : dynamic(dynamic) {}
    Renderer(const Renderer&) = default;
    void SetDynamic() { dynamic = true; }

    virtual Bounds ComputeWorldBounds() const = 0;
    /// True when the bounds must be computed again although the object has not moved.
    virtual bool ShapeChanged() const { return false; }
    /// Renderers whose bounds change without their object moving say so here.
    void InvalidateBounds() { cache->Stale = true; }
    /// A partly filled item with what every renderer shares.
    DrawItem BaseItem() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { InvalidateBounds(); }
    void OnLayerChanged() override { InvalidateBounds(); }

private:
    struct Cache {
        Bounds World;
        bool Stale = true;
    };
    mutable Transient<Cache> cache;
    bool dynamic;
};

}  // namespace Engine
