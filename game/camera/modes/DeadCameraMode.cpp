/*
 * Circles the camera round the target after death, looking at it from a set pitch. PostUpdate
 * first works out the new angles and distance, and UpdateDir then writes the pose from them.
 * cameraTarget and targetDistance are carried from one frame to the next.
 */
#include "game/camera/modes/DeadCameraMode.h"

#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/core/camera/Interpolation.h"
#include "game/core/camera/Math.h"

namespace Game::Character::Modes {

void DeadCameraMode::Init() {
    CameraMode::Init();
    // A camera standing exactly on the look point has no direction to it, so its forward is left
    // alone.
    if (Camera* camera = RenderCamera(); camera && cameraTarget != camera->GetTransform().Position()) {
        camera->GetTransform().SetForward(cameraTarget - camera->GetTransform().Position());
    }
    Configuration();
}

// The circling starts at the distance the camera had at the moment of death.
void DeadCameraMode::OnActivate() {
    if (Camera* camera = RenderCamera()) targetDistance = Distance(camera->GetTransform().Position(), cameraTarget);
}

void DeadCameraMode::PostUpdate() {
    // The steps below use the camera and parameter set unchecked, so they rely on this test; a
    // zero delta leaves the pose alone.
    if (Time::Delta() <= 0 || !RenderCamera() || !Configuration()) return;
    UpdateFOV();
    RotateCamera();
    if (Configuration()->GetBool("Collision")) UpdateCollision();
    UpdateDir();
}

void DeadCameraMode::UpdateFOV() {
    RenderCamera()->FieldOfView = Configuration()->GetFloat("FOV");
}

// The yaw speed is in radians a second and the pitch in degrees.
void DeadCameraMode::RotateCamera() {
    // The yaw is read back from the camera each frame and advanced: at RotationSpeed 0.5 and a
    // 0.02 second frame it gains 0.01 radians.
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    angle = Configuration()->GetFloat("RotationSpeed") * Time::Delta();
    rotX += angle;
    rotY = -Radians(Configuration()->GetFloat("Angle"));
}

Vec3 DeadCameraMode::GetOffsetPos() {
    const Vec3 offset = Configuration()->GetVector3("TargetOffset");
    const Transform& camera = RenderCamera()->GetTransform();
    return Math::VectorXZ(camera.Forward()) * offset.z + Math::VectorXZ(camera.Right()) * offset.x +
           Axis::Up * offset.y;
}

void DeadCameraMode::UpdateCollision() {
    CameraCollision* service = Collision();
    if (!service) return;
    float lookAtShare = 1, free = targetDistance;
    service->ProcessCollision(cameraTarget, GetTargetHeadPos(), RenderCamera()->GetTransform().Forward(),
                              Configuration()->GetFloat("Distance"), lookAtShare, free);
    const float speed = targetDistance > free ? service->GetClipSpeed() : service->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, free, speed);
}

void DeadCameraMode::UpdateDir() {
    Transform& camera = RenderCamera()->GetTransform();
    // The forward is set first because GetOffsetPos and the position below both read it; without a
    // target the camera goes on turning on the spot.
    camera.SetForward(Math::ToCartesian(rotX, rotY));
    if (!TargetExists()) return;
    cameraTarget = Target->Position() + GetOffsetPos();
    camera.SetPosition(cameraTarget - camera.Forward() * targetDistance);
}

}  // namespace Game::Character::Modes
