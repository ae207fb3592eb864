/*
 * Keeps a camera behind a character in two stages that meet in the followed point targetPos.
 * FixedStepUpdate averages the target's position, works out how near obstacles let the camera
 * come, then moves targetPos by spring or dead zone. PostUpdate turns input into the angles rotX
 * and rotY, derives the look point cameraTarget from targetPos and has UpdateDir write the pose,
 * after which auto-aim may turn the camera once more. The camera's own transform carries the view
 * between frames, because RotateCamera reads the angles back from it.
 */
#include "game/camera/modes/ThirdPersonCameraMode.h"

#include <limits>

#include "engine/render/Camera.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/DeadZone.h"
#include "game/camera/modes/ModeNeighbours.h"
#include "game/camera/modes/SwingBack.h"
#include "game/core/camera/Interpolation.h"
#include "game/core/camera/Math.h"
#include "game/core/camera/RingPrimitive.h"

namespace Game::Character::Modes {

namespace {

// The smallest positive float, so comparing with it is close to comparing with zero: a stick value
// of 0.001, squared to 0.000001, still counts as input.
constexpr float Tiny = std::numeric_limits<float>::denorm_min();
constexpr float LongestJump = 5;         ///< Metres of target movement counted in one frame at most.
constexpr float ResetButtonHold = 0.1f;  ///< Seconds behind the target after the reset button.
constexpr float ActivationHold = 1;      ///< Seconds behind the target after activation.
constexpr float ShoulderOffset = 0.5f;   ///< Metres to the right of the character.
constexpr float FollowTurnRate = 0.2f;
constexpr float MovingSpeed = 0.1f;  ///< Metres a second above which the pitch eases back.
constexpr int RingSegments = 50;

bool NonZero(Vec2 v) {
    return LengthSquared(v) > Tiny;
}

}  // namespace

// Replaces only a missing target, so one that was set stays in use. A large body gets no
// substitute, and the result stays false for it until a target is set.
bool ThirdPersonFollow::FindTarget() {
    if (!TargetExists() && !largeBody) Target = Neighbours::PlayerTransform();
    return TargetExists();
}

void ThirdPersonFollow::Init() {
    CameraMode::Init();
    if (LerpFromLastPos && FindTarget()) targetPos = Target->Position();
    Camera* camera = RenderCamera();
    if (camera) camera->GetTransform().LookAt(cameraTarget);
    Configuration();
    // Without a target the seeds come from the followed point itself, so the first speed
    // measurement sees no jump.
    const Vec3 targetPosition = TargetExists() ? Target->Position() : targetPos;
    lastTargetPos = targetPosition;
    targetVelocity = 0;
    if (dbgRing) {
        debugRing = RingPrimitive::Create(RingSegments, 3, 3, 0.1f, Colors::Red);
        debugRing->SetActive(true);
    }
    targetFilter = PositionFilter(10, 1.0f);
    targetFilter.Reset(targetPosition);
    resetTimeout = 0;
}

void ThirdPersonFollow::OnActivate() {
    if (Config::Config* set = Configuration()) set->SetCameraMode(DefaultConfiguration);
    targetVelocity = 0;
    activateTimeout = ActivationHold;
}

void ThirdPersonFollow::GameUpdate() {
    CameraMode::GameUpdate();
    const Config::Config* set = Configuration();
    // With neither spring nor dead zone there is nothing to smooth over time, so the point takes
    // the filter's value every frame instead of waiting for the next fixed step.
    if (set && Parameter("Spring") <= 0 && !NonZero(set->GetVector2("DeadZone"))) targetPos = targetFilter.GetValue();
    UpdateTargetDummy();
}

void ThirdPersonFollow::FixedStepUpdate() {
    // A target that is gone leaves the followed point where it was, so the camera keeps its last pose.
    if (TargetExists()) targetFilter.AddSample(Target->Position());
    // Runs before targetPos moves, so the obstacle test works from the point the previous step
    // left behind.
    UpdateCollision();
    const Vec2 deadZone = Configuration()->GetVector2("DeadZone");
    const Vec3 averaged = targetFilter.GetValue();
    if (NonZero(deadZone)) {
        FollowThroughDeadZone(deadZone, averaged);
    } else {
        targetPos = SmoothDamp(targetPos, averaged, springVelocity, Parameter("Spring"), Time::Delta());
    }
}

void ThirdPersonFollow::FollowThroughDeadZone(Vec2 deadZone, Vec3 averaged) {
    if (dbgRing) ShowDeadZone(deadZone);
    targetPos = Modes::FollowThroughDeadZone(targetPos, averaged, deadZone, RenderCamera(), springVelocity,
                                             Parameter("Spring"));
}

void ThirdPersonFollow::ShowDeadZone(Vec2 deadZone) {
    if (!debugRing) return;
    RingPrimitive::Generate(*debugRing, RingSegments, deadZone.x, deadZone.y, 0.1f);
    Transform& ring = debugRing->GetTransform();
    ring.SetPosition(targetPos + Axis::Up * 2.0f);
    const Camera* camera = RenderCamera();
    const Vec3 flat = camera ? Math::VectorXZ(camera->GetTransform().Forward()) : Vec3(0);
    // A camera looking straight up or down has no horizontal forward, and a zero vector gives the
    // ring no direction to face.
    ring.SetForward(flat == Vec3(0) ? Axis::Forward : flat);
    debugRing->SetActive(true);
}

void ThirdPersonFollow::PostUpdate() {
    if (disableInput || !Neighbours::InputHubExists() || !RenderCamera()) return;
    if (!FindTarget()) return;  // Nothing to follow: the camera keeps its last pose.
    if (Neighbours::ReadButton(InputType::Reset).value_or(false)) activateTimeout = ResetButtonHold;
    UpdateFOV();
    // Without a reading the angles and rotationInputTimeout keep their last values.
    if (const std::optional<Vec2> rotation = Neighbours::ReadVector(InputType::Rotate)) RotateCamera(*rotation);
    // The order matters from here on: the speed found here drives the pitch easing, and the look
    // point and both angles must be final before UpdateDir places the camera. Auto-aim comes last
    // because UpdateDir would overwrite its turn.
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void ThirdPersonFollow::UpdateFOV() {
    RenderCamera()->FieldOfView = Parameter("FOV");
}

void ThirdPersonFollow::RotateCamera(Vec2 input) {
    rotationInput = NonZero(input);
    rotationInputTimeout += Time::Delta();
    if (rotationInput) {
        rotationInputTimeout = 0;
        hasRotated = true;
    }
    // The angles come from the camera, so that turns made by the swing back or the auto-aim last.
    Math::ToSpherical(RenderCamera()->GetTransform().Forward(), rotX, rotY);
    rotY += input.y * Parameter("RotationSpeedY");
    rotX += input.x * Parameter("RotationSpeedX");
    // The limits are degrees counted downwards while rotY is radians counted upwards, hence the
    // changes of sign. With a highest of 70, a rotY of -1.4 is about 80 degrees down and is set
    // back to -1.22, which is 70 degrees.
    const float down = -Degrees(rotY);
    const float lowest = Parameter("RotationYMin"), highest = Parameter("RotationYMax");
    if (down > highest || down < lowest) rotY = -Radians(down < lowest ? lowest : highest);
}

void ThirdPersonFollow::UpdateFollow() {
    const float dt = Time::Delta();
    // Caps a teleport: a jump of 100 metres counts as 5, so it can't produce an enormous speed and
    // whip the yaw round. Height is left out, so jumping or falling straight down adds no speed.
    const float moved = std::min(Length(Flat(targetPos - lastTargetPos)), LongestJump);
    targetVelocity = dt > Tiny ? moved / dt : 0;
    const std::optional<Vec2> move = Neighbours::ReadVector(InputType::Move);
    if (!move) return;
    const Vec2 stick = Normalized(*move);
    // The sine of the stick's angle is its sideways share: (0.6, 0.8) gives 0.6, straight ahead or
    // straight back gives 0.
    const float sideways = std::sin(std::atan2(stick.x, stick.y));
    // The clamped timeout fades this turn in over the first second after the player's own
    // rotation, so half a second after it the turn has half its strength.
    rotX += Clamp01(rotationInputTimeout) * targetVelocity * Parameter("FollowCoef") * sideways * dt * FollowTurnRate;
}

bool ThirdPersonFollow::SteeredOffTheView() {
    const std::optional<Vec2> move = Neighbours::ReadVector(InputType::Move);
    return move && (std::abs(move->x) > Tiny || move->y < -Tiny);
}

void ThirdPersonFollow::UpdateDistance() {
    const Vec3 offsetPoint = targetPos + GetOffsetPos();
    const Vec3 head = GetTargetHeadPos();
    // A share of 1 looks at the offset point and 0 at the head. At 0.25 the look point has moved
    // three quarters of the way to the head.
    cameraTarget = offsetPoint + (head - offsetPoint) * Clamp01(1 - currCollisionTargetDist);
}

// The offset turns with the camera's flattened axes, so it stays on the same side of the screen
// whatever the pitch. For a walking character with a set offset of x = 0.3, the sideways part is
// 0.8 metres with the laser and 0.5 without.
Vec3 ThirdPersonFollow::GetOffsetPos() {
    Config::Config* set = Configuration();
    const Vec3 offset = set && set->IsVector3("TargetOffset") ? set->GetVector3("TargetOffset") : Vec3(0);
    const Camera* camera = RenderCamera();
    const Vec3 forward = camera ? Math::VectorXZ(camera->GetTransform().Forward()) : Vec3(0);
    const Vec3 right = camera ? Math::VectorXZ(camera->GetTransform().Right()) : Vec3(0);
    if (largeBody) return forward * offset.z + right * offset.x + Axis::Up * offset.y;
    // Over the shoulder; the set's sideways offset counts only while the laser runs.
    const float sideways = Neighbours::PlayerUsesLaser() ? offset.x + ShoulderOffset : ShoulderOffset;
    return forward * offset.z + Axis::Up * offset.y + right * sideways;
}

void ThirdPersonFollow::UpdateYRotation() {
    if (rotationInput || targetVelocity <= MovingSpeed) return;
    const float current = -Degrees(rotY);
    const float resting = Parameter("DefaultYRotation");
    // Both factors are clamped, so t stays between 0 and 1 and the pitch can't overshoot. From 30
    // degrees down towards a resting 10, a t of 0.1 gives 28.
    const float t =
        Clamp01(Clamp01(rotationInputTimeout) * Clamp01(targetVelocity * Parameter("AutoYRotation") * Time::Delta()));
    rotY = -Radians(current + (resting - current) * t);
}

void ThirdPersonFollow::UpdateDir() {
    activateTimeout -= Time::Delta();
    if (activateTimeout > 0) {
        // The hold overrides whatever the stick, the sideways turn and the pitch easing did to the
        // angles earlier in this frame.
        rotY = -Radians(Parameter("DefaultYRotation"));
        if (TargetExists()) {
            rotX = YawOf(*Target);
        } else if (!largeBody) {
            Target = Neighbours::PlayerTransform();
        }
    }
    Vec3 dir = Math::ToCartesian(rotX, rotY);
    // May change dir without touching rotX and rotY; the next RotateCamera picks the swing up from
    // the camera's forward direction.
    UpdateAutoReset(dir);
    Transform& camera = RenderCamera()->GetTransform();
    // The direction must be set first, because the position is measured back along the camera's
    // new forward.
    camera.SetForward(dir);
    camera.SetPosition(cameraTarget - camera.Forward() * targetDistance);
    lastTargetPos = targetPos;
}

void ThirdPersonFollow::UpdateAutoReset(Vec3& dir) {
    if (!AutoReset || !TargetExists()) return;
    resetTimeout -= Time::Delta();
    // The body turns to face the stick's direction in the view. Swinging the view behind him while the stick points
    // sideways or back would turn that direction with it, and he would chase his own back and spin on the spot: the
    // swing waits until the stick points ahead or is let go.
    const bool steeredOff = SteeredOffTheView();
    // Restarts the wait each frame while the player turns the view or steers off it, so the
    // countdown begins only when both have stopped.
    if (rotationInputTimeout < TurnedRecently || steeredOff) resetTimeout = AutoResetTimeout;
    const bool turnedAndWaited = hasRotated && resetTimeout < 0;
    // A view the player has not turned needs no wait. Large bodies are excluded, so their camera
    // stays as it is until the player turns it.
    const bool neverTurned =
        !largeBody && !hasRotated && !steeredOff && !NonZero(Neighbours::LastVector(InputType::Rotate));
    if (!turnedAndWaited && !neverTurned) return;
    // Once the swing reports that it is done, a walking character goes back to the case without a
    // wait, and a large body stops swinging until the next turn.
    if (SwingBehind(dir, *Target, -Radians(Parameter("DefaultYRotation")), {rotX, rotY}, AutoResetSpeed)) {
        hasRotated = false;
    }
}

void ThirdPersonFollow::UpdateAutoAim() {
    const Neighbours::AutoAim aim = Neighbours::ReadAutoAim();
    if (!aim.Use) return;
    if (aim.Target && !aim.Target->GetObject().IsActive()) return;
    const std::optional<bool> held = Neighbours::ReadButton(InputType::Aim);
    // One press gives one turn: after it has run its time, nothing more happens until aim is
    // released or the target is lost, which arms the next.
    if (currentAutoAimPerformed) {
        if (!held.value_or(false) || !aim.Target) {
            currentAutoAimPerformed = false;
            currentAutoAimDuration = 0;
        }
        return;
    }
    if (!held.value_or(false) || !aim.Target) return;
    Transform& camera = RenderCamera()->GetTransform();
    const Vec3 towards = aim.Target->Position() + aim.TargetLocalOffset - camera.Position();
    camera.SetForward(LerpUnclamped(camera.Forward(), towards, Clamp01(AutoAimSensitivity * Time::Delta())));
    currentAutoAimDuration += Time::Delta();
    // Counted from zero with frames of 0.03 seconds, a duration of 0.2 is reached in the seventh
    // frame, at 0.21.
    if (currentAutoAimDuration >= AutoAimDuration) currentAutoAimPerformed = true;
}

void ThirdPersonFollow::UpdateCollision() {
    const Vec3 offsetPoint = targetPos + GetOffsetPos();
    const float wanted = Parameter("Distance");
    const Vec3 head = GetTargetHeadPos();
    CameraCollision* service = Collision();
    const Camera* camera = RenderCamera();
    if (service && camera) {
        service->ProcessCollision(offsetPoint, head, camera->GetTransform().Forward(), wanted, collisionTargetDist,
                                  collisionDistance);
    } else {
        // With no obstacle test the look point stays at the offset point and the full distance is
        // allowed.
        collisionTargetDist = 1;
        collisionDistance = wanted;
    }
    // The look point must give way at least as much as the camera does: with 4 metres wanted and 1
    // allowed, the share is at most 0.25, which draws the view towards the head.
    if (collisionTargetDist > collisionDistance / wanted) collisionTargetDist = collisionDistance / wanted;
    // The camera's zoom: it reaches the wanted distance only through what the occlusion service allows.
    const bool closingIn = targetDistance > collisionDistance;
    // Closing in and backing off have separate speeds, so the camera can leave an obstacle at
    // another pace than it avoids one. The look point's smoothing below is split in the same way.
    const float speed = !service ? 1 : closingIn ? service->GetClipSpeed() : service->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, collisionDistance, speed);
    const bool squeezing = currCollisionTargetDist > collisionTargetDist;
    const float smoothing = !service ? 0 : squeezing ? service->GetTargetClipSpeed() : service->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity, smoothing, Time::Delta());
}

}  // namespace Game::Character::Modes
