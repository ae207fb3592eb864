/*
 * Copies the main camera's position after the frame's updates; without a camera it stays put.
 */
#include "game/core/daynight/SkyAnchor.h"

#include "engine/render/Camera.h"

namespace Game {

void SkyAnchor::OnAfterFrame() {
    if (const Ref<Camera> camera = Camera::Main()) GetTransform().SetPosition(camera->GetTransform().Position());
}

}  // namespace Game
