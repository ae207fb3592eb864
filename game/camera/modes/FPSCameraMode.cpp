/*
 * Keeps the camera at the target's position plus an offset and turns it by player input.
 * Activation and a change of target both go through PlaceAtEyes, which also turns the view along
 * the target and reloads rotX and rotY from it. After that, PostUpdate adds new input to the
 * angles and UpdateDir writes direction and position, while activateTimeout decides whether the
 * target's facing overrides the result.
 */
#include "game/camera/modes/FPSCameraMode.h"

#include "engine/render/Camera.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/core/camera/Math.h"
#include "game/core/utils/Debug.h"

namespace Game::Character::Modes {

// The offset is in world axes: it does not turn with the target.
Vec3 FPSCameraMode::GetEyePos() {
    Config::Config* set = Configuration();
    const Vec3 offset = set && set->IsVector3("TargetOffset") ? set->GetVector3("TargetOffset") : Vec3(0);
    return Target->Position() + offset;
}

void FPSCameraMode::Init() {
    CameraMode::Init();
    Config::Config* set = Configuration();
    if (!TargetExists() || !RenderCamera()) return;
    cameraTarget = Target->Position();
    RenderCamera()->GetTransform().SetPosition(GetEyePos());
    if (set && set->IsFloat("RotationSpeedY")) RotateCamera(Vec2(0));
}

void FPSCameraMode::PlaceAtEyes() {
    if (!TargetExists() || !RenderCamera()) return;
    cameraTarget = Target->Position();
    Transform& camera = RenderCamera()->GetTransform();
    camera.SetPosition(GetEyePos());
    camera.SetForward(Target->Forward());
    // Zero input takes the angles from the facing just set and brings the pitch within its limits,
    // so this has to follow SetForward.
    RotateCamera(Vec2(0));
}

void FPSCameraMode::OnActivate() {
    if (!TargetExists()) return;
    PlaceAtEyes();
    // Starts as shown, so that the first check after the hold counts as a change and hides the
    // body if the set asks for it.
    targetHide = false;
    activateTimeout = ActivateHold;
}

void FPSCameraMode::SetCameraTarget(Ref<Transform> target) {
    Target = std::move(target);
    PlaceAtEyes();
}

void FPSCameraMode::ShowTarget(bool show) {
    if (TargetExists()) Debug::SetVisible(Target->GetObject(), show, true);
}

void FPSCameraMode::PostUpdate() {
    if (Time::Delta() <= 0 || disableInput || !Neighbours::InputHubExists() || !RenderCamera() || !TargetExists()) {
        return;
    }
    if (activateTimeout < 0) UpdateTargetVisibility();
    UpdateFOV();
    if (const std::optional<Vec2> rotation = Neighbours::ReadVector(InputType::Rotate)) RotateCamera(*rotation);
    UpdateDir();
}

// The body is hidden only once the first second has passed, and only on a change.
void FPSCameraMode::UpdateTargetVisibility() {
    const bool hide = Configuration()->GetBool("HideTarget");
    if (hide == targetHide) return;
    targetHide = hide;
    ShowTarget(!hide);
}

void FPSCameraMode::UpdateFOV() {
    RenderCamera()->FieldOfView = Configuration()->GetFloat("FOV");
}

void FPSCameraMode::RotateCamera(Vec2 input) {
    Config::Config* set = Configuration();
    if (!set || !RenderCamera()) return;
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    rotY += input.y * set->GetFloat("RotationSpeedY") * 0.01f;
    rotX += input.x * set->GetFloat("RotationSpeedX") * 0.01f;
    const float down = -Degrees(rotY);
    const float lowest = set->GetFloat("RotationYMin"), highest = set->GetFloat("RotationYMax");
    // The limits are degrees with down positive, the opposite sign of rotY: with a highest of 70,
    // a pitch of -80 degrees reads 80 and becomes -70.
    if (down > highest || down < lowest) rotY = -Radians(down < lowest ? lowest : highest);
}

void FPSCameraMode::UpdateDir() {
    Transform& camera = RenderCamera()->GetTransform();
    camera.SetForward(Math::ToCartesian(rotX, rotY));
    camera.SetPosition(GetEyePos());
    activateTimeout -= Time::Delta();
    // Runs after the angles are written, so the target's facing replaces them for as long as the
    // hold lasts.
    if (activateTimeout > 0) camera.SetForward(Target->Forward());
}

}  // namespace Game::Character::Modes
