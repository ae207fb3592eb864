/*
 * Flies the render camera freely from keys and mouse, keeping its yaw and pitch in rotX and rotY
 * between frames. PostUpdate checks first that camera and config exist, and UpdateFOV, MoveCamera
 * and UpdateDir rely on that without asking again. Mouse input goes into the angles, the move
 * follows the axes the view had before this turn, and the new direction is written last.
 */
#include "game/camera/modes/DebugCameraMode.h"

#include "engine/input/PlatformInput.h"
#include "engine/render/Camera.h"
#include "game/camera/config/Config.h"
#include "game/core/camera/CursorLocking.h"
#include "game/core/camera/Math.h"

namespace Game::Character::Modes {

namespace {

constexpr float RotationGain = 0.01f;  ///< Radians per input unit and unit of speed.
constexpr float MoveGain = 10;         ///< Metres a second per unit of "MoveSpeed".

}  // namespace

void DebugCameraMode::Init() {
    CameraMode::Init();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
}

void DebugCameraMode::OnActivate() {
    if (!TargetExists()) return;
    cameraTarget = Target->Position();
    // Zero input only loads the view's present yaw and pitch, so that UpdateDir does not swing the
    // camera to stale angles while the cursor is unlocked.
    RotateCamera(0, 0);
}

void DebugCameraMode::PostUpdate() {
    if (!RenderCamera() || !Configuration()) return;
    UpdateFOV();
    if (CursorLocking::IsLocked) RotateCamera(PlatformInput::Axis("Mouse X"), PlatformInput::Axis("Mouse Y"));
    MoveCamera();
    UpdateDir();
}

void DebugCameraMode::UpdateFOV() {
    RenderCamera()->FieldOfView = Configuration()->GetFloat("FOV");
}

void DebugCameraMode::RotateCamera(float x, float y) {
    const Camera* camera = RenderCamera();
    if (!camera) return;
    Math::ToSpherical(camera->GetTransform().Forward(), rotX, rotY);
    const Config::Config* set = Configuration();
    if (!set) return;
    // An input of 5 at a speed of 2 adds 5 * 2 * 0.01 = 0.1 radians; the frame time plays no part.
    rotY += y * set->GetFloat("RotationSpeedY") * RotationGain;
    rotX += x * set->GetFloat("RotationSpeedX") * RotationGain;
}

void DebugCameraMode::MoveCamera() {
    Transform& view = RenderCamera()->GetTransform();
    Vec3 direction(0);
    if (PlatformInput::IsKeyHeld(Key::W)) direction += view.Forward();
    if (PlatformInput::IsKeyHeld(Key::S)) direction -= view.Forward();
    if (PlatformInput::IsKeyHeld(Key::A)) direction -= view.Right();
    if (PlatformInput::IsKeyHeld(Key::D)) direction += view.Right();
    // Two keys at once go no faster than one.
    direction = Normalized(direction);
    view.Move(direction * Configuration()->GetFloat("MoveSpeed") * Time::Delta() * MoveGain);
}

void DebugCameraMode::UpdateDir() {
    RenderCamera()->GetTransform().SetForward(Math::ToCartesian(rotX, rotY));
}

}  // namespace Game::Character::Modes
