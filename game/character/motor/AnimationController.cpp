/*
 * Runs one step of a humanoid body's motion and holds the motor's set-up, contact routing and
 * reset. `Move` stores the caller's record in `input`, copies the rigid body's velocity into
 * `velocity`, lets the steering, ground, climbing and rope stages work on that shared state, and
 * writes the result back last through `ApplyVelocity`. `OnPhysicsStep` runs apart from `Move` and
 * decides gravity from the state those stages left. The components have to be wired before the
 * first `Move`, which uses the rigid body without checking it.
 */
#include "game/character/motor/AnimationController.h"

#include "engine/animation/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/Layers.h"
#include "game/core/sectors/SectorManager.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void AnimationController::OnCreate() {
    Instance = this;
    // These strings are the keys under which the handlers are registered, so renaming one cuts off
    // events that still use the old name.
    AnimationEvents::Register("ClimbStart", &AnimationController::ClimbStart);
    AnimationEvents::Register("ClimbEnd", &AnimationController::ClimbEnd);
    AnimationEvents::Register("Smash", &AnimationController::Smash);
    AnimationEvents::Register("WebSpawn", &AnimationController::WebSpawn);
}

void AnimationController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    if (const Ref<CameraManager> cameras = CameraManager::Instance()) {
        if (Camera* camera = cameras->GetRenderCamera()) cameraTransform = camera->GetTransform();
    }
    SimpleObjectsLH = Layer::SimpleStaticObject;
    ComplexObjectsLH = Layer::ComplexStaticObject;
    SmallDynamicLH = Layer::SmallDynamic;
}

void AnimationController::ComponentInitialize() {
    rbody = Find<RigidBody>();
    // `ResetDrag` returns to this value, so it has to be read before anything changes the drag;
    // running this method again records whatever drag is set by then.
    if (rbody) defaultDrag = rbody->Drag();
    coll = Find<Collider>();
    weaponController = Find<Weapons::WeaponController>();
    player = FindPlayer();
    isPlayer = bool(player);
    if (!SurfaceSensor) SurfaceSensor = FindInChildren<Game::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = FindInChildren<Animator>();
    capsule = coll.As<CapsuleCollider>();
    if (capsule) {
        originalHeight = capsule->Height();
        // Half the height up puts the bottom of an upright capsule at the body's origin: a height
        // of 2 gives a centre at 1.
        capsule->SetCenter(Axis::Up * originalHeight * 0.5f);
    } else {
        Log::Error("{} collider cannot be cast to CapsuleCollider", Name());
    }
    climbingSensors = FindInChildren<ClimbingSensors>();
    initialised = true;
}

void AnimationController::SetUpAnimator() {
    MainAnimator = Find<Animator>();
    UpdatePlayerStats();
}

void AnimationController::Move(const Input& record) {
    if (!MainAnimator) return;
    input = record;
    if (isPlayer) ManageSuperFlying();
    UpdateAnimState();
    if (!IsSuperFlying) CheckForObstacles();
    lookPos = input.lookPos;
    // Later stages change `velocity` freely, while `stepStartVelocity` keeps what the body had
    // before them.
    velocity = stepStartVelocity = rbody->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraWhenStanding();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    UpdateFriction();
    SkateboardMovement();
    // A swimmer off the ground skips the airborne rules and falls through to the grounded test. A
    // super-flying player gets neither handler.
    if (!AnimOnGround && !PlayerSwims()) {
        if (!(isPlayer && IsSuperFlying)) HandleAirborneVelocities();
    } else if (ShouldStickToTheGround() && !(isPlayer && IsSuperFlying)) {
        HandleGroundedVelocities();
    }
    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying) WallClimbCheck();
        // Stands outside the climbing test above, so the weapon is still looked after when
        // climbing is switched off or flight has begun.
        StowWeaponOnTheWall();
        const bool ropeOn = useRope || (IsSuperFlying && UseRopeWhileFlying);
        if (ropeOn && !(animState == AnimState::Fly && input.sprint)) HandleRopeStage();
    }
    UpdateAnimator();
    ApplyVelocity();
}

// Sprinting above ground adds a tenth, so 10 metres a second becomes 11. The world-edge limit
// comes after that scaling and therefore acts on the final speed.
void AnimationController::ApplyVelocity() {
    if (input.sprint && SurfaceSensor && SurfaceSensor->AboveGround()) {
        rbody->SetVelocity(KeptInsideTheWorld(velocity * 1.1f));
        // Drops a hide left over from a short break in the sprint, which would otherwise switch
        // the effect off in the middle of the new one.
        CancelCalls("SprintEffectFalseDelay");
        if (sprintEffect) sprintEffect->SetActive(true);
    } else {
        rbody->SetVelocity(KeptInsideTheWorld(velocity));
        // One pending hide is enough; without this test, each step without sprint would ask for
        // another.
        if (!IsCallPending("SprintEffectFalseDelay")) {
            CallAfter("SprintEffectFalseDelay", 0.5f, [this] { SprintEffectFalseDelay(); });
        }
    }
}

// Swimming, flying or gliding out to sea, he stops this far short of the edge, so that the camera behind him stays
// over the grid too; along the edge he goes on.
Vec3 AnimationController::KeptInsideTheWorld(Vec3 velocity) const {
    constexpr float WorldEdgeMargin = 25;  // metres
    const Ref<SectorManager> grid = SectorManager::Existing();
    if (!isPlayer || !grid || !rbody) return velocity;
    const Vec3 out = rbody->Position() - grid->GetTransform().Position();
    // Half the grid's width less the margin, measured from the grid's origin: 10 sectors of 100
    // metres give 500 - 25 = 475.
    const float reach = grid->SectorSize * static_cast<float>(grid->SectorLineCount) / 2 - WorldEdgeMargin;
    for (int axis : {0, 2}) {
        // Equal signs mean moving outwards. With a reach of 475, at x = 480 a velocity of 3
        // becomes 0 but -3 stays, so he can turn back; z is judged separately.
        if (std::abs(out[axis]) > reach && out[axis] * velocity[axis] > 0) velocity[axis] = 0;
    }
    return velocity;
}

void AnimationController::SprintEffectFalseDelay() {
    if (sprintEffect) sprintEffect->SetActive(false);
}

void AnimationController::OnPhysicsStep() {
    FUCounts += 1;
    if (UseSuperFly) AutoResetButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
    const bool clinging = animState == AnimState::WallClimb && _hasWall;
    if (IsSuperFlying) {
        // Flight carries the body itself; gravity would pull it out of the sky between its steps.
        SetGravity(false);
    } else if (!AnimOnGround && !ropeIsActive && !clinging) {
        // Touching a wall is not enough to hang on it: an airborne body with `_hasWall` set still
        // falls unless its state is `WallClimb`.
        SetGravity(true);
    } else {
        const bool pulledByRope = ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying;
        // Reached on the ground, on the rope or clinging. The rope lifts gravity just in its two
        // pulling stages, so during the others the body keeps its weight unless it has a wall.
        SetGravity(!(pulledByRope || _hasWall));
    }
    HandlePowers();
}

void AnimationController::OnContactEnter(const Contact& contact) {
    RopeFlightContact(contact);
    FlightContact(contact, true);
}

void AnimationController::OnContactStay(const Contact& contact) {
    FaceWall(contact);
}

void AnimationController::OnContactExit(const Contact& contact) {
    FlightContact(contact, false);
}

void AnimationController::Reset() {
    if (MainAnimator) MainAnimator->StopPlayback();
    if (input.AttackState) input.AttackState->Aim = false;
    input.crouch = input.jump = input.die = input.shootRope = false;
    input.laser = input.flame = input.webthrow = input.ballonthrow = input.bubblethrow = false;
    EndVault();
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = turnAmount = strafeAmount = 0;
    velocity = prevFallVelocity = Vec3(0);
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    // Has to come before the flag is cleared, because the flag tells whether there are flight
    // immunities to return.
    if (IsSuperFlying) ReturnFlightImmunities();
    IsSuperFlying = false;
    // Runs a whole step at once with the cleared record. `Move` assigns its argument to `input`,
    // so a copy is passed rather than the field itself.
    Move(Input(input));
}

void AnimationController::StartTweak() {
    CallAfter("DelayTweak", 1, [this] { tweakStart = true; });
}

void AnimationController::SetCapsuleToVertical() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleAxis::Y);
    capsule->SetCenter({0, 1, 0});
}

void AnimationController::ResetDrag() {
    if (rbody) rbody->SetDrag(defaultDrag);
}

void AnimationController::SetGravity(bool on) {
    // Asked for on every physics step, so the body is written to only when the setting changes.
    if (rbody && rbody->UsesGravity() != on) rbody->SetUsesGravity(on);
}

bool AnimationController::CanShootInCurrentState() const {
    // A gun put away for the wall cannot fire until it is back in his hand.
    if (ropeIsActive || animState == AnimState::WallClimb || weaponStowed) return false;
    // An ordinary jump or fall meets none of these, so he cannot fire during one.
    return IsSuperFlying || PlayerSwims() || AnimOnGround;
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    // Clinging, the climb presses the body into the wall harder than a knock-down takes.
    if (ropeIsActive || _gliding || animState == AnimState::WallClimb) return false;
    return !(IsSuperFlying && RDCollInvulOnFly);
}

}  // namespace Game
