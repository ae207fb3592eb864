/*
 * Turns the camera towards cameraTarget once, at initialisation, and adds no frame-by-frame
 * movement of its own.
 */
#include "game/camera/modes/EmptyCameraMode.h"

#include "engine/render/Camera.h"

namespace Game::Character::Modes {

void EmptyCameraMode::Init() {
    CameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
}

}  // namespace Game::Character::Modes
