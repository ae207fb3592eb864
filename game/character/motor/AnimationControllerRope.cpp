// The rope: a shot at the point under the aim mark pulls the body to a climbable wall, or yanks a draggable body
// towards it, or misses.

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/CameraLink.h"
#include "game/character/body/HumanRig.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/powers/Rope.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/core/Layers.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "game/vehicles/motorcycle/DrivableMotorcycle.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {
namespace {

// Runs a rope action from the shot to its end as a small state machine, stepped by
// HandleRopeStage. ShootRope casts a ray and picks the target; a wall leads through FlyStarting to
// Flying, a draggable object to DragStarting, and a miss ends the action. ropeIsActive marks the
// action as busy and target holds what was hit, so the later stages measure direction and distance
// from it. A flight ends in a wall climb or a cancel, a drag in one push chosen by the kind of
// object caught.
constexpr float ButtonRevealDelay = 0.5f;  ///< Seconds of physics time before a hidden rope button shows again.
constexpr float NearestTarget = 1;         ///< Metres along the ray within which a hit is ignored.
// Height difference to the target below which the flight drops its vertical speed.
constexpr float LevelOutHeight = 0.5f;
constexpr float ArrivalSteps = 10;
constexpr float FinishOffWall = 0.5f;
// Limits the climb through the parents in DragSmallDynamic.
constexpr int HipsSearchDepth = 20;
constexpr AnimatorKey RopeDragState{"RopeDrag"}, RopeFailState{"Fail"};

}  // namespace

// Gives zero when the body is practically at the target, where a direction would have no meaning.
Vec3 AnimationController::TargetDirection() const {
    const Vec3 offset = target.Point - rbody->Position();
    return Length(offset) < 0.00001f ? Vec3(0) : Normalized(offset);
}

float AnimationController::TargetDistance() const {
    return Length(target.Point - rbody->Position());
}

// Called once per step. An action that has ended always falls back to Default here, which matters
// for RopeFlyStart: when it meets a wall it clears only ropeIsActive and leaves the state behind.
void AnimationController::HandleRopeStage() {
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    // The flight camera outlives the pull and is put back only on landing, climbing or swimming.
    // The wall setting is applied after the reset, since the reset would otherwise replace it.
    if (flyCameraEnabled && (AnimOnGround || animState == AnimState::WallClimb || PlayerSwims())) {
        CameraLink::ResetToStartMode();
        if (_hasWall) CameraLink::SetConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    HideShowButtons();
    const bool wanted = input.shootRope && Time::Now() - cooldownStartTime > cooldownTime;
    if (wanted && !ropeIsActive) {
        // A climber has to leave the wall first, or the shot would start while still in the
        // climbing state.
        if (animState == AnimState::WallClimb) JumpOffTheWall();
        ropeIsActive = true;
    }
    if (!wanted && !ropeIsActive) return;
    switch (ropeState) {
        case RopeShootState::FlyStarting: RopeFlyStart(); break;
        case RopeShootState::DragStarting: Drag(); break;
        case RopeShootState::Flying: RopeFlying(); break;
        case RopeShootState::Default:
            if (input.shootRope) ShootRope();
            break;
    }
}

// Rope buttons appear only with enough stamina for a shot, and never while aiming or skating.
// Hiding them is immediate and restarts the wait, whereas showing them goes through the delay.
void AnimationController::HideShowButtons() {
    if (SprintButton) SprintButton->SetActive(!ropeIsActive && animState != AnimState::WallClimb);
    const Ref<CharacterPropsController> props = CharacterPropsController::instance;
    const bool skating = props && props->isSkating;
    const bool affordable = player && player->stats.stamina.Current >= StaminaCost;
    if (affordable && animState != AnimState::MoveAim && !skating) {
        for (const Ref<SceneObject>& button : ShootRopeButtons) {
            if (button) ActivateObjectWithDelay(*button, ButtonRevealDelay);
        }
        return;
    }
    for (const Ref<SceneObject>& button : ShootRopeButtons) {
        if (button) button->SetActive(false);
    }
    activateTimer = 0;
}

void AnimationController::ActivateObjectWithDelay(SceneObject& button, float delay) {
    if (button.IsSwitchedOn()) return;
    if (activateTimer < delay) {
        activateTimer += Time::Delta();
        return;
    }
    button.SetActive(true);
    activateTimer = 0;
}

// Prefers the aim mark on the screen, then the middle of the camera's view, and last a ray from
// 1.5 units above the body along its facing. The powers use it too, to turn the body.
Ray AnimationController::RopeAimRay() const {
    const Ref<CameraManager> cameras = CameraManager::Instance();
    Camera* camera = cameras ? cameras->GetRenderCamera() : nullptr;
    const Ref<Weapons::TargetManager> aim = Weapons::TargetManager::instance;
    if (camera && aim) return camera->ScreenPointToRay(Vec2(aim->RopeAimPosition()));
    if (camera) return {camera->GetTransform().Position(), camera->GetTransform().Forward()};
    return {rbody->Position() + Axis::Up * 1.5f, GetTransform().Forward()};
}

void AnimationController::ShootRope() {
    const auto endAction = [this] {
        ropeState = RopeShootState::Default;
        ropeIsActive = false;
    };
    // Refused while a beam runs; the action ends with the refusal, or the rope would stay busy for good.
    if (isLaser || isFlame || !RopeAnimationsFinished()) return endAction();
    if (Time::Now() - cooldownStartTime <= cooldownTime) return;
    // The cooldown starts with the shot itself, so a miss costs it as well, while the refusal
    // above does not.
    cooldownStartTime = Time::Now();

    const Ray ray = RopeAimRay();
    const float elevation = std::clamp(Dot(ray.Direction, Axis::Up), -1.0f, 1.0f);
    // Stretches the ray so that its horizontal reach stays the same at any pitch. Aimed 60 degrees
    // up, the cosine is 0.5 and the ray becomes twice maxRopeXZDistance, unless maxRopeLength caps
    // it.
    const float reach = std::cos(std::asin(elevation));
    // Aimed steeply up or down, the horizontal reach would ask for a ray of any length.
    const float length = std::min(reach > 0 ? maxRopeXZDistance / reach : maxRopeLength, maxRopeLength);
    const LayerMask mask = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray.Origin, ray.Direction, length, mask);
    const Vec3 flat = Flat(ray.Direction);
    if (LengthSquared(flat) > 0) GetTransform().SetRotation(LookRotation(Normalized(flat)));

    // Hits are tried in the order they come, and the first that qualifies wins. A blocking layer
    // ends the search as a miss, but a wall at the wrong angle is only passed over and the hits
    // after it still count.
    for (const RaycastHit& hit : hits) {
        SceneObject& object = hit.Collider->GetObject();
        const int layer = object.Layer();
        if (DoNotShootThroughThisLayerMask.Contains(layer)) break;
        // Nor can it hold on to a trigger: a pick-up's glow, a sensor, a camera volume.
        if (object.HasTag(Tags::Player) || hit.Distance <= NearestTarget || hit.Collider->IsTrigger()) continue;
        target = hit;
        targetSet = true;
        if (!IsSuperFlying && WallsLayerMask.Contains(layer) && IsClimbAngle(hit.Normal) && EnableClimbWalls) {
            // The flight aims at the shifted point, while the rope is drawn to the point actually
            // hit.
            target.Point -= targetOffset;
            if (rope) rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
            BeginRopeFlyStage();
            PlayRopeSound();
            return;
        }
        if (DragLayerMask.Contains(layer) && animState != AnimState::WallClimb && !_gliding) {
            PlayRopeSound();
            // Kept relative to the object, so the rope can follow it while it moves; DragVehicle
            // later pushes at the same offset.
            movingTargetOffset = hit.Point - object.GetTransform().Position();
            if (rope)
                rope->ShootMovingTarget(object.GetTransform(), movingTargetOffset, ropeExpandTime,
                                        ropeStraighteningTime);
            BeginDragStage();
            return;
        }
    }
    targetSet = false;
    PlayRopeSound();
    if (rope) rope->ShootFail(ray.Direction, length, ropeExpandTime, ropeStraighteningTime);
    if (AnimOnGround || IsSuperFlying) MainAnimator->SetTrigger(RopeFailHash);
    endAction();
}

// The state has to return to Default first, because both stage openers refuse to start from any
// other.
void AnimationController::RopeFlyReshoot() {
    ropeState = RopeShootState::Default;
    ShootRope();
}

bool AnimationController::RopeAnimationsFinished() const {
    const auto state = MainAnimator->CurrentState(BaseLayer);
    return !state.Is(RopeDragState) && !state.Is(RopeFailState);
}

void AnimationController::PlayRopeSound() const {
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        sounds->PlaySoundAtPoint(GetTransform().Position(), TypeOfSound::RopeShoot);
    }
}

void AnimationController::SpendRopeStamina() {
    if (player) player->stats.stamina.SetAmount(-StaminaCost);
}

// Switches gravity off and gives the animation its lead; the pull itself begins in RopeFlyStart
// after flyStartDelay. The guard keeps stamina from being spent twice for one action.
void AnimationController::BeginRopeFlyStage() {
    if (ropeState != RopeShootState::Default) return;
    SetGravity(false);
    SpendRopeStamina();
    startTime = Time::Now();
    ropeState = RopeShootState::FlyStarting;
    MainAnimator->SetTrigger(ShootRopeFlyHash);
    if (!AnimOnGround) return;
    // From the ground the body has to take off first, since RopeFlying cancels as soon as it finds
    // AnimOnGround set.
    velocity.y = 10;
    AnimOnGround = false;
    JumpEvent.Raise();
}

void AnimationController::BeginDragStage() {
    if (ropeState != RopeShootState::Default) return;
    SpendRopeStamina();
    startTime = Time::Now();
    ropeState = RopeShootState::DragStarting;
    MainAnimator->SetTrigger(ShootRopeDragHash);
}

// Waits out the start of the animation. If a wall is already at hand, the body climbs it at once
// and no flight takes place; the fly trigger is withdrawn so that it cannot fire during the climb.
void AnimationController::RopeFlyStart() {
    if (Time::Now() - startTime <= flyStartDelay) return;
    if (_hasWall) {
        MainAnimator->ResetTrigger(ShootRopeFlyHash);
        animState = AnimState::WallClimb;
        TakeDownRope();
        ropeIsActive = false;
        return;
    }
    // Both velocities are cleared so that the impulse alone sets the speed and direction of the
    // flight, free of the hop or any earlier run.
    rbody->SetVelocity(Vec3(0));
    velocity = Vec3(0);
    CameraLink::SetFlyMode(true);
    flyCameraEnabled = true;
    rbody->AddForce(TargetDirection() * ropeStartForce, ForceMode::Impulse);
    ropeState = RopeShootState::Flying;
}

// Each step turns the body to the target and adds force, then tests for the end. Cancelling is
// tested before arrival, so a jump or a wall touched in the last step drops the rope instead of
// snapping to the target.
void AnimationController::RopeFlying() {
    GetTransform().LookAt(target.Point);
    rbody->SetRotation(GetTransform().Rotation());
    rbody->AddForce(TargetDirection() * ropeForce);
    if (weaponController) weaponController->ActivateFists();
    const Vec3 moving = rbody->Velocity();
    if (std::abs(target.Point.y - rbody->Position().y) < LevelOutHeight && moving.y != 0) {
        velocity = {moving.x, 0, moving.z};
    }
    // Water ends the pull as the ground does, or the swimmer would be dragged along under the surface.
    if (AnimOnGround || _hasWall || input.jump || PlayerSwims()) return RopeFlyCancel();
    // Arrival is judged by speed, so a fast body does not overshoot: at 30 units a second and a
    // step of 0.02 seconds, the flight finishes within 6 units of the target.
    if (TargetDistance() < Length(moving) * Time::Delta() * ArrivalSteps) return RopeFlyFinish();
    // A new shot in mid-flight replaces the target without ending the action first; if it misses,
    // the action ends there.
    if (input.shootRope && Time::Now() - cooldownStartTime > cooldownTime) {
        ropeState = RopeShootState::Default;
        ShootRope();
    }
}

// Levels the body, which the flight had tilted towards the target. A body pointing straight up or
// down has no horizontal facing and keeps its rotation.
void AnimationController::RopeFlyCancel() {
    const Vec3 forward = Flat(rbody->GetTransform().Forward());
    if (LengthSquared(forward) > 0) GetTransform().SetRotation(LookRotation(Normalized(forward)));
    ropeState = RopeShootState::Default;
    ropeIsActive = false;
    TakeDownRope();
}

// Places the body half a unit off the surface, facing into it, and stops it so that the climb
// starts at rest. The rigid body is given the same pose as the transform to keep the two in step.
void AnimationController::RopeFlyFinish() {
    velocity = Vec3(0);
    rbody->SetVelocity(Vec3(0));
    ropeState = RopeShootState::Default;
    animState = AnimState::WallClimb;
    ropeIsActive = false;
    GetTransform().SetPose(target.Point + target.Normal * FinishOffWall, LookRotation(-target.Normal));
    rbody->SetPosition(GetTransform().Position());
    rbody->SetRotation(GetTransform().Rotation());
    TakeDownRope();
}

// Touching a wall in flight ends the pull early. The touched point replaces the aimed one, so a
// climbable surface is climbed where the body met it; any other cancels the flight.
void AnimationController::RopeFlightContact(const Contact& contact) {
    if (ropeState != RopeShootState::Flying || contact.Points.empty()) return;
    if (!WallsLayerMask.Contains(contact.Other->GetObject().Layer())) return;
    target.Point = contact.Points.front().Point;
    target.Normal = contact.Points.front().Normal;
    if (IsClimbAngle(target.Normal)) {
        RopeFlyFinish();
    } else {
        RopeFlyCancel();
    }
}

void AnimationController::Drag() {
    if (Time::Now() - startTime <= dragDelay) return;
    if (rope) rope->Decrease();
    // The action ends before the catch is examined, so the rope is free again even when the target
    // has gone.
    ropeIsActive = false;
    ropeState = RopeShootState::Default;
    // Whatever the rope caught may have gone in the meantime: a body taken back to its pool, a car towed away.
    if (!targetSet || !target.Collider || !target.Collider->GetObject().IsActive()) return;
    SceneObject& hit = target.Collider->GetObject();
    // The order decides how an object is treated: each helper returns true once it has claimed the
    // object, and what nobody claims is tried as a vehicle.
    if (DragPseudoDynamic(hit) || DragHuman(hit) || DragNpc(hit) || DragSmallDynamic(hit)) return;
    DragVehicle(hit);
}

bool AnimationController::DragPseudoDynamic(SceneObject& hit) {
    const Ref<PseudoDynamicObject> prop = hit.Find<PseudoDynamicObject>();
    if (!prop) return false;
    // The prop is made dynamic before its rigid body is looked up, because the push needs the body
    // that exists after the change.
    prop->ReplaceOnDynamic(Vec3(0), Vec3(0));
    if (const Ref<RigidBody> body = hit.Find<RigidBody>()) {
        // Minus the target direction points back to the shooter, so the prop flies towards them
        // with some lift added.
        const Vec3 change = Axis::Up * dragVerticalSpeedComponent - TargetDirection() * ForceScale(TargetDistance());
        body->AddForceAtPosition(change, target.Point, ForceMode::VelocityChange);
    }
    return true;
}

// A dead human is not claimed here and goes on to the later helpers. A living one becomes a
// ragdoll and is pulled by the hips; without hips it still falls, only without the pull.
bool AnimationController::DragHuman(SceneObject& hit) {
    const Ref<Human> human = hit.FindInParents<Human>();
    if (!human || human->Dead) return false;
    Ref<SceneObject> ragdoll;
    human->ReplaceOnRagdoll(true, ragdoll);
    const Ref<Transform> hips = ragdoll ? ragdoll->GetTransform().FindDescendant(HumanRig::HipsBone) : nullptr;
    if (const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr) Push(*body, 6, 6, Vec3(0));
    return true;
}

bool AnimationController::DragNpc(SceneObject& hit) {
    const Ref<Enemy::HumanoidStatusNPC> status = hit.FindInParents<Enemy::HumanoidStatusNPC>();
    if (!status) return false;
    // Returning true claims the character without pulling it, which keeps the small-object and
    // vehicle helpers from moving it.
    if (!status->Ragdollable || status->Dead) return true;
    // The shell gets its smart controller and, if there is a player, that player as a target
    // before the body goes limp.
    if (const Ref<Enemy::BaseNPC> shell = status->BaseNPC) {
        shell->ChangeController(Enemy::NPCControllerType::Smart);
        if (const Ref<Enemy::SmartHumanoidController> smart =
                shell->CurrentController().As<Enemy::SmartHumanoidController>()) {
            if (player) smart->AddTarget(Ref<HitEntity>(player), false);
            smart->InitBackToDummyLogic();
        }
    }
    status->ReplaceOnRagdoll(true, DamageType::Bullet);
    const Ref<Transform> hips = status->GetRagdollHips();
    if (const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr) Push(*body, 6, 6, Vec3(0));
    return true;
}

bool AnimationController::DragSmallDynamic(SceneObject& hit) {
    if (hit.Layer() != SmallDynamicLH) return false;
    Ref<RigidBody> body = hit.Find<RigidBody>();
    if (!body) return false;
    Ref<Transform> hips = hit.GetTransform();
    // Climbs from the part that was hit to the ragdoll's hips. The loop may also stop at the depth
    // limit on some other bone or run out of parents, hence the second check of the name.
    for (int depth = 0; hips && hips->Name() != "hips" && depth < HipsSearchDepth; ++depth) hips = hips->Parent();
    Vec3 offset(0);
    if (hips && hips->Name() == "hips") {
        offset = hips->Position() - body->Position();
        if (const Ref<RigidBody> hipsBody = hips->Find<RigidBody>()) {
            const Ref<Enemy::RagdollWakeUper> wakeUper = hips->FindInChildren<Enemy::RagdollWakeUper>();
            // One that has begun to stand up falls back down.
            if (wakeUper && wakeUper->CurrentState() != Enemy::RagdollState::Ragdolled) wakeUper->OnHealthChange(0);
            body = hipsBody;
        }
    }
    Push(*body, 6, 6, offset);
    return true;
}

bool AnimationController::DragVehicle(SceneObject& hit) {
    const Ref<RigidBody> body = hit.FindInParents<RigidBody>();
    if (!body) return false;
    // Brakes are released so that the wheels can roll with the pull instead of holding the vehicle
    // in place.
    for (const Ref<WheelCollider>& wheel : body->GetObject().FindAllInChildren<WheelCollider>()) {
        wheel->BrakeTorque = 0;
    }
    if (const Ref<Vehicle::DrivableMotorcycle> bike = body->Find<Vehicle::DrivableMotorcycle>()) {
        bike->ThrowOffRider(Ref<HitEntity>(player));
    }
    // Vehicles get a weaker pull than bodies, 1.5 and 1 against 6 and 6, applied at the offset
    // recorded when the rope hit.
    Push(*body, 1.5f, 1, movingTargetOffset);
    return true;
}

// Clears the old velocity so that the result depends only on the pull. VelocityChange ignores
// mass, so heavy and light bodies gain the same speed. With a vertical component of 2 and an up
// multiplier of 6, the lift is 12 before the pull towards the shooter is added. An offset away
// from the centre of mass also makes the body spin.
void AnimationController::Push(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset) {
    body.SetVelocity(Vec3(0));
    const Vec3 change = Axis::Up * dragVerticalSpeedComponent * upMultiplier -
                        TargetDirection() * ForceScale(TargetDistance()) * directionMultiplier;
    body.AddForceAtPosition(change, body.Position() + offset, ForceMode::VelocityChange);
}

}  // namespace Game
