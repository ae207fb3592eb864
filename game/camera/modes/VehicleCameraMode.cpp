/*
 * Follows a driven vehicle, splitting the work between the fixed step and the frame.
 * FixedStepUpdate measures the velocity, tests for obstacles and moves the followed point
 * targetPos. PostUpdate reads the stick, derives the look point from targetPos and writes the
 * camera's pose, after one of two automatic turns has had its say. Speed feeds back across the
 * stages: UpdateDir turns the filtered velocity into rollbackDistance, which the next obstacle
 * test adds to the wanted distance. Init must have found a vehicle first, and throws if there is
 * none.
 */
#include "game/camera/modes/VehicleCameraMode.h"

#include <limits>

#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/DeadZone.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/camera/modes/SwingBack.h"
#include "game/core/camera/Interpolation.h"
#include "game/core/camera/Math.h"

namespace Game::GlobalComponent {

namespace Modes = Character::Modes;
namespace Neighbours = Character::Modes::Neighbours;
using Modes::SwingBehind;
using Modes::TurnedRecently;
using Modes::YawOf;

namespace {

constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float ActivationHold = 1;      ///< Seconds behind the vehicle after activation.
constexpr float ResetButtonHold = 0.1f;  ///< Seconds behind the vehicle after the reset button.
constexpr float KmhPerMetrePerSecond = 3.6f;

}  // namespace

void VehicleCameraMode::Init() {
    CameraMode::Init();
    if (!TargetExists()) throw std::logic_error("The vehicle camera has no vehicle to follow");
    if (LerpFromLastPos) targetPos = Target->Position();
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
    lastTargetPos = Target->Position();
    targetVelocity = Vec3(0);
    targetFilter = PositionFilter(10, 1.0f);
    targetFilter.Reset(Target->Position());
    velocityFilter = PositionFilter(10, 1.0f);
    // Starting from zero velocity means the camera begins without any distance added by speed.
    velocityFilter.Reset(Vec3(0));
    resetTimeout = 0;
}

void VehicleCameraMode::OnActivate() {
    if (Character::Config::Config* set = Configuration()) set->SetCameraMode(DefaultConfiguration);
    // Set before the target check, so the hold is armed even when no vehicle is present yet.
    activateTimeout = ActivationHold;
    targetVelocity = Vec3(0);
    if (!TargetExists()) return;
    // A vehicle without offsets of its own keeps those of the one before.
    if (const Ref<AdjustCameraOffsets> offsets = Target->FindInParents<AdjustCameraOffsets>()) {
        distanceOffset = offsets->distanceOffset;
        hieghtOffset = offsets->hieghtOffset;
        maxDistanceOffset = offsets->maxDistance;
    }
}

void VehicleCameraMode::FixedStepUpdate() {
    if (!TargetExists()) return;
    targetFilter.AddSample(Target->Position());
    // Uses the followed point and rollbackDistance as the previous step and frame left them.
    UpdateCollision();
    UpdateTargetDummy();
    // Must run before lastTargetPos is overwritten below, as the velocity is the distance from
    // that point.
    UpdateTargetVelocity();
    const Vec2 deadZone = Configuration()->GetVector2("DeadZone");
    if (LengthSquared(deadZone) > 0) {
        // The velocity is measured against where the vehicle was a step ago, not against the followed point,
        // which stands still while the vehicle moves inside the zone.
        targetPos = Modes::FollowThroughDeadZone(targetPos, targetFilter.GetValue(), deadZone, RenderCamera(),
                                                 springVelocity, Parameter("Spring"));
        lastTargetPos = Target->Position();
        return;
    }
    targetPos = SmoothDamp(lastTargetPos, Target->Position(), springVelocity, Parameter("Spring"), Time::Delta());
    lastTargetPos = targetPos;
}

void VehicleCameraMode::UpdateTargetVelocity() {
    const float dt = Time::Delta();
    // A step without duration keeps the last velocity and avoids dividing by zero.
    if (dt <= 0) return;
    targetVelocity = (Target->Position() - lastTargetPos) / dt;
    velocityFilter.AddSample(targetVelocity);
}

void VehicleCameraMode::PostUpdate() {
    // With time stopped the camera keeps its pose, even if the stick is moved.
    if (Time::Delta() <= 0 || !RenderCamera() || !TargetExists()) return;
    if (Neighbours::InputHubExists() && Neighbours::ReadButton(InputType::Reset).value_or(false)) {
        activateTimeout = ResetButtonHold;
    }
    RenderCamera()->FieldOfView = Parameter("FOV");
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void VehicleCameraMode::RotateCamera() {
    const float x = Controls::GetAxis("Horizontal_R"), y = Controls::GetAxis("Vertical_R");
    rotationInput = x * x + y * y > Tiny;
    rotationInputTimeout += Time::Delta();
    if (rotationInput) {
        rotationInputTimeout = 0;
        // Taking over the view also slows the automatic turn down again, so it starts gently once
        // the stick is let go.
        autoRotSpeed = Parameter("AutoTurnMinSpeed");
        hasRotated = true;
    }
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    rotY += y * Parameter("RotationSpeedY");
    rotX += x * Parameter("RotationSpeedX");
    // The limits are degrees counted downwards and rotY is radians counted upwards, so a rotY of
    // -0.5 is compared as about 28.6.
    const float down = -Degrees(rotY);
    const float lowest = Parameter("RotationYMin"), highest = Parameter("RotationYMax");
    if (down > highest || down < lowest) rotY = -Radians(down < lowest ? lowest : highest);
}

void VehicleCameraMode::UpdateDistance() {
    const Vec3 forward = RenderCamera()->GetTransform().Forward();
    // distanceOffset counts twice along the view, here and again in UpdateDir. With 0.5, a
    // targetDistance of 6 and no shift towards the head, a camera that isn't turning sits 7 metres
    // behind the raised offset point.
    const Vec3 pushed = targetPos + GetOffsetPos() - forward * distanceOffset + Axis::Up * hieghtOffset;
    const Vec3 head = GetTargetHeadPos();
    cameraTarget = pushed + (head - pushed) * Clamp01(1 - obstacles.EasedTargetShare);
}

Vec3 VehicleCameraMode::GetOffsetPos() {
    Character::Config::Config* set = Configuration();
    const Vec3 offset = set && set->IsVector3("TargetOffset") ? set->GetVector3("TargetOffset") : Vec3(0);
    const Transform& camera = RenderCamera()->GetTransform();
    return Math::VectorXZ(camera.Forward()) * offset.z + Math::VectorXZ(camera.Right()) * offset.x +
           Axis::Up * offset.y;
}

void VehicleCameraMode::UpdateDir() {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0) {
        rotY = -Radians(Parameter("DefaultYRotation"));
        rotX = YawOf(*Target);
    }
    // The two overloads work on different things, which fixes their places. This one changes rotX
    // and rotY and so must run before dir is built from them; the other changes dir itself and
    // must run after.
    if (!AutoReset) UpdateAutoReset();
    Vec3 dir = Math::ToCartesian(rotX, rotY);
    if (AutoReset) UpdateAutoReset(dir);
    Transform& camera = RenderCamera()->GetTransform();
    camera.SetForward(dir);
    const float distance = Parameter("Distance");
    // With a "Distance" of 6, a "SpeedRollback" of 0.01 and 20 metres a second, speed asks for 1.2
    // metres; a maxDistanceOffset of 1 cuts that to 1. The result doesn't move the camera in this
    // frame but goes into the next obstacle test.
    rollbackDistance =
        std::min(distance * Clamp01(Parameter("SpeedRollback") * Length(velocityFilter.GetValue())), maxDistanceOffset);
    camera.SetPosition(cameraTarget - camera.Forward() * (targetDistance + distanceOffset));
}

// Behind the vehicle's facing at the resting pitch, once the player has let the stick go for a while.
void VehicleCameraMode::UpdateAutoReset(Vec3& dir) {
    resetTimeout -= Time::Delta();
    if (rotationInputTimeout < TurnedRecently) resetTimeout = AutoResetTimeout;
    const bool turnedAndWaited = hasRotated && resetTimeout < 0;
    // A view the player hasn't turned is swung without waiting, so the camera keeps following the
    // vehicle's facing through bends.
    const bool neverTurned = !hasRotated;
    if (!turnedAndWaited && !neverTurned) return;
    if (SwingBehind(dir, *Target, -Radians(Parameter("DefaultYRotation")), {rotX, rotY}, AutoResetSpeed)) {
        // From here the swing goes on without a wait until the stick is used again.
        hasRotated = false;
    }
}

// Into the direction of travel above a speed, at a rate that grows each frame.
void VehicleCameraMode::UpdateAutoReset() {
    resetTimeout -= Time::Delta();
    if (rotationInputTimeout < TurnedRecently) resetTimeout = Parameter("AutoResetTimeout");
    if (resetTimeout > 0) {
        // Forgetting the turn means the full starting speed is needed again after the player has
        // moved the view.
        autoCameraVelocityTurn = false;
        return;
    }
    // Held at zero so that the countdown doesn't run on into ever larger negative values.
    resetTimeout = 0;
    float yaw = rotX;
    const float kmh = Length(targetVelocity) * KmhPerMetrePerSecond;
    const float threshold = Parameter("WhenRotateSpeed");
    // Two thresholds stop the turn from flickering on and off around one speed. With
    // "WhenRotateSpeed" at 30 it starts above 30 km/h and, once started, goes on while the speed
    // is above 3.
    if (kmh > threshold || (autoCameraVelocityTurn && kmh > 0.1f * threshold)) {
        // Yaw is zero along positive z, so travel along positive x gives 90 degrees.
        yaw = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        // Too slow for a direction of travel: the yaw stays as it is, and only the pitch is
        // brought back to rest, at the lowest speed.
        autoRotSpeed = Parameter("AutoTurnMinSpeed");
        if (autoCameraVelocityTurn && kmh < 0.1f * threshold) autoCameraVelocityTurn = false;
    }
    const Vec3 current = Math::ToCartesian(rotX, rotY);
    const Vec3 goal = Math::ToCartesian(yaw, -Radians(Parameter("DefaultYRotation")));
    const Quat turn = RotationBetween(current, goal);
    // Near the goal the angle is too small to compute reliably, so under about 0.16 degrees it
    // counts as zero. The absolute value is needed because a quaternion and its negative are the
    // same rotation.
    const float angle = std::abs(glm::dot(turn, NoRotation)) > 0.999999f ? 0 : AngleBetween(NoRotation, turn);
    const float faster = std::min(autoRotSpeed * Parameter("AutoTurnAcceleration"), Parameter("AutoTurnMaxSpeed"));
    // Speeds up each frame but never beyond the angle left, which softens the end. From 10 with a
    // factor of 1.1 and a high maximum, 45 degrees left gives 11, while 10.5 left gives 10.5.
    if (angle >= autoRotSpeed) autoRotSpeed = std::min(angle, faster);
    const Quat step = RotateTowards(NoRotation, turn, autoRotSpeed * Time::Delta());
    // A step of nothing means the goal is reached, so the next turn starts slowly again.
    if (AngleBetween(NoRotation, step) < Tiny) autoRotSpeed = Parameter("AutoTurnMinSpeed");
    // Written back as angles because UpdateDir builds the view direction from them right after
    // this call.
    Math::ToSpherical(step * current, rotX, rotY);
}

void VehicleCameraMode::UpdateCollision() {
    // Asks for the extra distance from speed as part of the wanted one, so obstacles limit both
    // together.
    FollowPastObstacles(obstacles, targetPos + GetOffsetPos(), GetTargetHeadPos(),
                        Parameter("Distance") + rollbackDistance);
}

}  // namespace Game::GlobalComponent
