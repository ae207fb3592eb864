/*
 * Follows a flying target through a smoothed point, targetPos, and places the camera behind it.
 * The physics step averages the target's position, springs targetPos after that average and looks
 * for obstacles. GameUpdate turns the movement of targetPos into a velocity and averages that too.
 * PostUpdate then builds the view in a fixed order: angles from the camera and the input, the look
 * point, and last the hold, the auto-turn and the final position, all of which use the averaged
 * velocity or the angles set before them.
 */
#include "game/camera/modes/FlyCameraMode.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/modes/DeadZone.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/camera/modes/SwingBack.h"
#include "game/core/camera/Interpolation.h"
#include "game/core/camera/Math.h"
#include "game/core/camera/RingPrimitive.h"

namespace Game::GlobalComponent {

namespace Neighbours = Character::Modes::Neighbours;
using Character::Modes::TurnedRecently;

namespace {

constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float ActivationHold = 1;      ///< Seconds behind the body after activation.
constexpr float ResetButtonHold = 0.1f;  ///< Seconds behind the body after the reset button.
constexpr float KmhPerMetrePerSecond = 3.6f;
constexpr int RingSegments = 50;

}  // namespace

float FlyCameraMode::FlightPitch(Vec3 v) {
    // The look rotation's pitch in 0..360, downwards positive: a climb of 10 degrees reads 350.
    float down = LengthSquared(v) > 0 ? ToEuler(LookRotation(v)).x : 0;
    down = std::fmod(down + 360, 360.0f);
    // The result lies between minus a full turn and 0: a climb of 10 degrees comes back as -350
    // degrees, which is the same direction once it goes through sine and cosine.
    return -Radians(down);
}

void FlyCameraMode::Init() {
    CameraMode::Init();
    if (LerpFromLastPos) {
        if (!TargetExists()) Target = Neighbours::PlayerTransform();
        if (TargetExists()) targetPos = Target->Position();
    }
    if (Camera* camera = RenderCamera()) camera->GetTransform().LookAt(cameraTarget);
    // Every flight starts from the shipped parameters: changes made during the last one do not carry over.
    if (Character::Config::Config* set = Configuration()) set->LoadDefault();
    const Vec3 position = TargetExists() ? Target->Position() : targetPos;
    lastTargetPos = position;
    targetVelocity = Vec3(0);
    if (dbgRing) debugRing = RingPrimitive::Create(RingSegments, 3, 3, 0.1f, Colors::Red);
    targetFilter = PositionFilter(10, 1.0f);
    // Rebuilt and refilled from the start position, so that no sample of the previous flight pulls
    // on the new averages.
    targetFilter.Reset(position);
    velocityFilter = PositionFilter(10, 1.0f);
    velocityFilter.Reset(Vec3(0));
    resetTimeout = 0;
}

void FlyCameraMode::OnActivate() {
    if (Character::Config::Config* set = Configuration()) set->SetCameraMode(DefaultConfiguration);
    activateTimeout = ActivationHold;
    targetVelocity = Vec3(0);
}

void FlyCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    const Character::Config::Config* set = Configuration();
    // With neither spring nor dead zone there is nothing to smooth, so the point takes the
    // target's position every frame instead of waiting for a physics step.
    if (set && Parameter("Spring") <= 0 && LengthSquared(set->GetVector2("DeadZone")) <= Tiny && TargetExists()) {
        targetPos = Target->Position();
    }
    UpdateTargetDummy();
    const float dt = Time::Delta();
    if (dt > 0) {
        // Measured from where UpdateDir last left the point: 0.5 m in 0.02 s gives 25 m/s.
        targetVelocity = (targetPos - lastTargetPos) / dt;
        velocityFilter.AddSample(targetVelocity);
    }
}

void FlyCameraMode::FixedStepUpdate() {
    if (TargetExists()) targetFilter.AddSample(Target->Position());
    // Uses the followed point as the previous step left it, since targetPos is moved only below.
    UpdateCollision();
    const Vec2 deadZone = Configuration()->GetVector2("DeadZone");
    const Vec3 averaged = targetFilter.GetValue();
    if (LengthSquared(deadZone) <= Tiny) {
        targetPos = SmoothDamp(targetPos, averaged, springVelocity, Parameter("Spring"), Time::Delta());
        return;
    }
    if (debugRing) {
        // Drawn to the zone's shape and place; whether it shows is left to whoever switched it on.
        RingPrimitive::Generate(*debugRing, RingSegments, deadZone.x, deadZone.y, 0.1f);
        Transform& ring = debugRing->GetTransform();
        ring.SetPosition(targetPos + Axis::Up * 2.0f);
        const Vec3 flat = RenderCamera() ? Math::VectorXZ(RenderCamera()->GetTransform().Forward()) : Vec3(0);
        // A view straight up or down has no horizontal part to face along, so the ring falls back
        // to the world's forward axis.
        ring.SetForward(flat == Vec3(0) ? Axis::Forward : flat);
    }
    // Inside the zone, an ellipse seen from the camera, the followed point stays; beyond it, it is drawn to the rim.
    targetPos = Character::Modes::FollowThroughDeadZone(targetPos, averaged, deadZone, RenderCamera(), springVelocity,
                                                        Parameter("Spring"));
}

void FlyCameraMode::PostUpdate() {
    if (Time::Delta() <= 0 || !RenderCamera() || !TargetExists()) return;
    if (Neighbours::InputHubExists() && Neighbours::ReadButton(InputType::Reset).value_or(false)) {
        activateTimeout = ResetButtonHold;
    }
    RenderCamera()->FieldOfView = Parameter("FOV");
    RotateCamera();
    UpdateDistance();
    UpdateDir();
}

void FlyCameraMode::RotateCamera() {
    const float x = Controls::GetAxis("Horizontal_R"), y = Controls::GetAxis("Vertical_R");
    rotationInput = x * x + y * y > Tiny;
    rotationInputTimeout += Time::Delta();
    if (rotationInput) {
        rotationInputTimeout = 0;
        // Any input drops the auto-turn back to its slowest rate, so that it starts gently when it
        // next takes over.
        autoRotSpeed = Parameter("AutoTurnMinSpeed");
    }
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    rotY += y * Parameter("RotationSpeedY");
    rotX += x * Parameter("RotationSpeedX");
    const float down = -Degrees(rotY);
    const float lowest = Parameter("RotationYMin"), highest = Parameter("RotationYMax");
    if (down > highest || down < lowest) rotY = -Radians(down < lowest ? lowest : highest);
}

void FlyCameraMode::UpdateDistance() {
    const Vec3 offsetPoint = targetPos + GetOffsetPos();
    const Vec3 head = GetTargetHeadPos();
    // A share of 1 looks at the offset point and 0 at the head; 0.75 lies a quarter of the way
    // from the offset point to the head.
    cameraTarget = offsetPoint + (head - offsetPoint) * Clamp01(1 - obstacles.EasedTargetShare);
}

Vec3 FlyCameraMode::GetOffsetPos() {
    Character::Config::Config* set = Configuration();
    const Vec3 offset = set && set->IsVector3("TargetOffset") ? set->GetVector3("TargetOffset") : Vec3(0);
    const Transform& camera = RenderCamera()->GetTransform();
    // Sideways and forward offsets turn with the camera, but the height is along world up, so
    // pitching the view does not change it. The camera's axes are still those of the last written
    // view here.
    return camera.Forward() * offset.z + camera.Right() * offset.x + Axis::Up * offset.y;
}

void FlyCameraMode::UpdateDir() {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0) {
        // Replaces the angles RotateCamera has just worked out, so input has no effect during the
        // hold and the pitch limits do not apply to this value.
        rotY = FlightPitch(velocityFilter.GetValue());
        const Vec3 facing = Target->Forward();
        rotX = std::atan2(facing.x, facing.z);
    }
    UpdateAutoTurn();
    Transform& camera = RenderCamera()->GetTransform();
    camera.SetForward(Math::ToCartesian(rotX, rotY));
    // The clamp lets speed add at most one more Distance: with Distance 6, SpeedRollback 0.02 and
    // 25 m/s the share is 0.5 and 3 m are added. The next UpdateCollision picks the value up.
    rollbackDistance = Parameter("Distance") * Clamp01(Parameter("SpeedRollback") * Length(velocityFilter.GetValue()));
    camera.SetPosition(cameraTarget - camera.Forward() * targetDistance);
    // Set last, so that the next GameUpdate measures all movement of the point since this view.
    lastTargetPos = targetPos;
}

// Into the direction of motion above a speed, and onto the flight path's pitch at any speed, at a rate that grows
// each frame, once the player has let the look pad go for a while.
void FlyCameraMode::UpdateAutoTurn() {
    if (!Configuration()->GetBool("AutoReset")) return;
    resetTimeout -= Time::Delta();
    // Refilled for as long as the last input counts as recent, so the wait starts only after that.
    if (rotationInputTimeout < TurnedRecently) resetTimeout = Parameter("AutoResetTimeout");
    if (resetTimeout > 0) {
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;
    const Vec3 averaged = velocityFilter.GetValue();
    float yaw = rotX;
    const float kmh = Length(targetVelocity) * KmhPerMetrePerSecond;
    const float threshold = Parameter("WhenRotateSpeed");
    // Two thresholds keep the turn from flickering on and off: with WhenRotateSpeed 30 it starts
    // above 30 km/h and, once started, goes on while the speed is above 3.
    if (kmh > threshold || (autoCameraVelocityTurn && kmh > 0.1f * threshold)) {
        yaw = std::atan2(targetVelocity.x, targetVelocity.z);
        autoCameraVelocityTurn = true;
    } else {
        autoRotSpeed = Parameter("AutoTurnMinSpeed");
        if (autoCameraVelocityTurn && kmh < 0.1f * threshold) autoCameraVelocityTurn = false;
    }
    const Vec3 current = Math::ToCartesian(rotX, rotY);
    const Vec3 goal = Math::ToCartesian(yaw, FlightPitch(averaged));
    const Quat turn = RotationBetween(current, goal);
    // A quaternion and its negative are the same rotation, hence the absolute value; a turn this
    // close to none counts as zero.
    const float angle = std::abs(glm::dot(turn, NoRotation)) > 0.999999f ? 0 : AngleBetween(NoRotation, turn);
    const float faster = std::min(autoRotSpeed * Parameter("AutoTurnAcceleration"), Parameter("AutoTurnMaxSpeed"));
    // With a rate of 10, an acceleration of 1.1 and a higher maximum, the rate goes 10, 11, 12.1,
    // but it is never raised beyond the angle still to turn.
    if (angle >= autoRotSpeed) autoRotSpeed = std::min(angle, faster);
    const Quat step = RotateTowards(NoRotation, turn, autoRotSpeed * Time::Delta());
    if (AngleBetween(NoRotation, step) < Tiny) autoRotSpeed = Parameter("AutoTurnMinSpeed");
    // Yaw and pitch are read back from one combined rotation, so both move together along the
    // shortest turn to the goal.
    Math::ToSpherical(step * current, rotX, rotY);
}

void FlyCameraMode::UpdateCollision() {
    FollowPastObstacles(obstacles, targetPos + GetOffsetPos(), GetTargetHeadPos(),
                        Parameter("Distance") + rollbackDistance);
}

}  // namespace Game::GlobalComponent
