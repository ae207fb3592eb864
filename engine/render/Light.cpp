/*
 * Registers a light with the render system while enabled and removes it on disable.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace Engine {

void Light::OnEnable() {
    World::Get<RenderSystem>().Add(*this);
}

void Light::OnDisable() {
    if (auto* system = World::Find<RenderSystem>()) system->Remove(*this);
}

}  // namespace Engine
