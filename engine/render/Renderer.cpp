/*
 * Decides whether a renderer is near enough to draw, caches its world bounds until they go stale,
 * and enters it in the render system's lists while enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace Engine {

bool Renderer::InReachOf(Vec3 eye) const {
    if (DrawDistance <= 0 && DrawBeyond <= 0) return true;
    const Bounds& bounds = WorldBounds();
    // Measured to the nearest point of the box, so large objects count from their edge, not their
    // centre.
    const float distance = Distance(glm::clamp(eye, bounds.Min, bounds.Max), eye);
    return (DrawDistance <= 0 || distance <= DrawDistance) && distance > DrawBeyond;
}

const Bounds& Renderer::WorldBounds() const {
    if (cache->Stale || ShapeChanged()) {
        cache->World = ComputeWorldBounds();
        cache->Stale = false;
    }
    return cache->World;
}

DrawItem Renderer::BaseItem() const {
    DrawItem item;
    item.Model = GetTransform().Matrix();
    item.CastShadows = CastShadows;
    item.ReceiveShadows = ReceiveShadows;
    item.Layer = GetObject().Layer();
    return item;
}

void Renderer::OnEnable() {
    InvalidateBounds();
    World::Get<RenderSystem>().Add(*this);
}

void Renderer::OnDisable() {
    // `Find` allows for there being no render system left to leave.
    if (auto* system = World::Find<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
