// The player's main loop: one pass per physics step.

#include "game/character/CameraLink.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/stats/CharacterStatDisplay.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

namespace {

/// Health below which the game offers a healing video every step; the help service spaces the offers out.
constexpr float HealOfferHealth = 50;
/// Seconds of game time between two toggles of super-flight.
constexpr float FlyToggleTime = 0.3f;

}  // namespace

// The order matters: stamina may cancel the sprint before the move vector and the move state are
// worked out, FormAttack sets `aim` before UpdateMoveState reads it, and the motor comes last
// because it is fed from the fields the others leave behind.
void Player::OnPhysicsStep() {
    WarnOfLowHealth();
    Human::OnPhysicsStep();
    LimitHeight();
    IsSwiming = CheckSwiming();
    IsDrowning = CheckDrowning();
    // A remote body gets the health warning, the base step, the height limit and the water checks,
    // but no local input, stamina or motor input from here.
    if (Remote()) return;

    ReadInputs();
    // Getting up off the ground, the body heeds no stick or button until it stands, and then has the camera back.
    if (GettingUp()) inputs = {};
    if (cameraOnGetUp && !GettingUp()) TakeBackCamera();
    ProceedStamina();
    Health.DoFixedUpdate();
    MoveToCarFunction(inputs.moveInput);
    // Reaching the door seats the body in the vehicle, and the rest of the step is no longer its own.
    if (!IsEnabled()) return;
    Footsteps();
    // A full diagonal push has length 1.41 and is cut to 1, while a shorter one is kept, so a
    // light push still moves slowly. This comes before the walk modifier, which would otherwise
    // halve an overlong vector.
    if (Length(move) > 1) move = Normalized(move);
    ApplyWalkModifier();
    if (Dead) CameraLink::SetDeadMode();
    if (inputs.reset) {
        CameraLink::ResetCameraMode();
        Resurrect();
    }

    // The old state is kept so that the panel and camera steps below can tell a change from a
    // state that merely goes on.
    const MoveState previous = state;
    FormAttack();
    OverwriteMetarigRotation();
    UpdateMoveState();
    SwitchControlsSubPanel(previous);
    UpdateNearWallsCamera();
    SelectCameraConfig(previous);
    // Aiming follows the state that won, not the button: a sprint that takes precedence also
    // lowers the aim.
    attackState.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Human::Aim(attackState.Aim);
    lookPos = GetTransform().Position() + LookVector() * 100.0f;
    ClearAttackWhenBusy();
    DriveMotor();
}

// The blinking image follows the stat's own alert threshold and the healing offer a fixed health,
// so either can be on without the other.
void Player::WarnOfLowHealth() {
    const bool low = Health.isAlert && Health.Current < static_cast<float>(Health.alertHealthValue);
    if (Health.StatDisplay && Health.StatDisplay->blinkingImage) Health.StatDisplay->blinkingImage->SetActive(low);
    using namespace GlobalComponent::HelpfulAds;
    if (Health.Current >= HealOfferHealth) return;
    if (const Ref<HelpfullAdsManager> helper = HelpfullAdsManager::Instance()) {
        helper->OfferAssistance(HelpfullAdsType::Heal, nullptr);
    }
}

void Player::LimitHeight() {
    const Ref<UI::DangerIndicator> danger = UI::DangerIndicator::Instance();
    if (!ToHighToFly()) {
        if (danger) danger->Deactivate();
        return;
    }
    // The damage is scaled by the step's length and so acts as a rate per second: a value of 10
    // over a step of 0.02 s costs 0.2 health.
    OnHit(DamageType::Instant, nullptr, animController->OverHighDamagePerTic * Time::Delta(), Vec3(0), Vec3(0), 0,
          true);
    if (danger) danger->Activate("You are too hight. Сome down!");
}

// Each of these inputs is read afresh every step, so a later change to them, such as a sprint
// cancelled for want of stamina, lasts only until the next reading.
void Player::ReadInputs() {
    using CameraLink::ReadButton;
    inputs.crouch = ReadButton(InputType::Crouch);
    inputs.moveInput = CameraLink::ReadStick(InputType::Move);
    inputs.sprint = ReadButton(InputType::Sprint);
    inputs.reset = ReadButton(InputType::Reset);
    inputs.jump = ReadButton(InputType::Jump);
    inputs.shootRope = ReadButton(InputType::ShootRope);
    inputs.fly = ReadButton(InputType::Fly);
    inputs.laser = ReadButton(InputType::Laser);
    inputs.flame = ReadButton(InputType::Flame);
    inputs.webthrow = ReadButton(InputType::Webthrow);
    inputs.ballonthrow = ReadButton(InputType::Ballonthrow);
    inputs.bubblethrow = ReadButton(InputType::Bubblethrow);
}

void Player::ApplyWalkModifier() {
    const bool walk = CameraLink::ReadButton(InputType::Walk);
    // The button reverses the default: with WalkByDefault set, leaving it alone halves the move
    // and holding it gives full speed; with it unset, holding it halves the move.
    move *= walk != WalkByDefault ? 0.5f : 1.0f;
}

void Player::FormAttack() {
    const bool canShoot = animController && animController->CanShootInCurrentState();
    isShooting = CameraLink::ReadButton(InputType::Fire) && !Dead && canShoot && !GettingUp();
    const bool standing = animController && animController->AnimOnGround;
    // Aiming needs a ranged weapon and either ground underfoot or flight as the base state; death,
    // getting up and the rope button each rule it out.
    aim = CameraLink::ReadButton(InputType::Aim) && !Dead && !GettingUp() && !inputs.shootRope &&
          (standing || defMoveState == MoveState::Fly) && GetWeaponType() == Weapons::WeaponArchetype::Ranged;
    if (const Ref<Weapons::TargetManager> aiming = Weapons::TargetManager::instance; aiming && aiming->UseAutoAim) {
        // Both crosshair flags get the same value: on while auto-aim has a target and the player
        // is not shooting.
        aiming->MoveCrosshair = aiming->ColorCrosshair = !isShooting && aiming->AutoAimTarget;
    }
    // The attack state is updated in every step, also with the fire button up; only its answer
    // decides whether the weapon attacks.
    if (UpdateAttackState(isShooting).CanAttack && weaponController) weaponController->Attack();
}

// An all-zero quaternion is no rotation: the model's armature is set to the identity in its parent's space.
void Player::OverwriteMetarigRotation() {
    if (!rootModel) return;
    if (const Ref<Transform> armature = rootModel->GetTransform().FindChild("metarig")) {
        armature->SetLocalRotation(NoRotation);
    }
}

// The branches are in order of precedence: sprint, aim, crouch, the flight toggle, then the base
// state. defMoveState is that base, Default or Fly, to which `state` returns when nothing else is
// asked for. After a toggle needToSwitchDefMoveState shuts out the first three branches until a
// step reaches the last one, which adopts the new base and clears the flag.
void Player::UpdateMoveState() {
    const bool flying = defMoveState == MoveState::Fly;
    if (inputs.sprint && !inputs.fly && !needToSwitchDefMoveState) {
        const bool standing = animController && animController->AnimOnGround;
        // A sprint off the ground counts as Default unless flying, so a jump in mid-sprint also
        // leaves the sprint camera.
        state = flying ? MoveState::FlySprint : standing ? MoveState::Sprint : MoveState::Default;
    } else if ((attackState.Aim || aim) && !needToSwitchDefMoveState) {
        state = flying ? MoveState::FlyAim : MoveState::Aim;
    } else if (inputs.crouch && !needToSwitchDefMoveState) {
        state = MoveState::Crouch;
    } else if (animController && animController->UseSuperFly && inputs.fly && animController->CanStartSuperFly()) {
        // After a toggle at 10.0 s, a button still held at 10.2 s changes nothing, as only 0.2 s
        // have passed.
        if (Time::Now() - moveStateSwitchTime > FlyToggleTime) {
            if (defMoveState == MoveState::Fly) {
                ResetMoveState();
                needToSwitchDefMoveState = true;
            } else if (defMoveState == MoveState::Default) {
                defMoveState = MoveState::Fly;
                needToSwitchDefMoveState = true;
            }
            moveStateSwitchTime = Time::Now();
        }
    } else {
        needToSwitchDefMoveState = false;
        state = defMoveState;
    }
}

void Player::SwitchControlsSubPanel(MoveState previous) {
    // Only entering Fly or Default picks a panel; the states between keep the one shown, so going
    // from Fly to FlySprint stays on panel 1.
    if (state == previous) return;
    if (state == MoveState::Fly) CameraLink::SetCharacterSubPanel(1);
    if (state == MoveState::Default) CameraLink::SetCharacterSubPanel(0);
}

// `nearWalls` remembers the last answer, so the camera mode is set only on coming near a wall or
// leaving it. SelectCameraConfig runs afterwards, and a mode it sets for a change of state in the
// same step has the last word.
void Player::UpdateNearWallsCamera() {
    const bool nearWallsNow = animController && animController->FlyNearWalls();
    if (nearWallsNow && !nearWalls) {
        CameraLink::SetConfigMode("SuperFlyNearWalls");
        nearWalls = true;
    } else if (!nearWallsNow && nearWalls) {
        CameraLink::SetConfigMode(state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
        nearWalls = false;
    }
}

void Player::SelectCameraConfig(MoveState previous) {
    if (state != previous) {
        switch (state) {
            case MoveState::Default: CameraLink::SetConfigMode("Default"); break;
            case MoveState::Aim:
            case MoveState::FlyAim:
                // The choice is made once, on entering the aim, from the attack state of that
                // moment; with neither kind of attack the camera keeps its present mode.
                if (attackState.RangedAttackState != RangedAttackState::None) {
                    CameraLink::SetConfigMode("Aim");
                } else if (attackState.MeleeAttackState != MeleeAttackState::None) {
                    CameraLink::SetConfigMode("MeleeAim");
                }
                break;
            case MoveState::Crouch: CameraLink::SetConfigMode("Crouch"); break;
            case MoveState::Sprint:
                CameraLink::SetConfigMode("Sprint");
                CameraLink::StartSprintShake();
                break;
            case MoveState::Fly: CameraLink::SetConfigMode("SuperFly"); break;
            case MoveState::FlySprint: CameraLink::SetConfigMode("SuperFlySprint"); break;
        }
    }
    // Leaving Sprint for any other state ends the shake, which pairs each start above with one
    // stop.
    if (previous == MoveState::Sprint && state != previous) CameraLink::StopSprintShake();
}

// Runs after the aim is set and before the motor's record is filled, so that a body walking to a
// vehicle, seated or swimming passes on no attack.
void Player::ClearAttackWhenBusy() {
    const bool inVehicle = playerInteractionsManager && playerInteractionsManager->inVehicle;
    if (!MoveToCar && !inVehicle && !IsSwiming) return;
    attackState.Aim = attackState.CanAttack = false;
    attackState.MeleeAttackState = MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
}

void Player::DriveMotor() {
    if (!animController) return;
    AnimationController::Input record;
    record.camMove = move;
    record.inputMove = Vec3(inputs.moveInput.x, inputs.moveInput.y, 0);
    record.lookPos = lookPos;
    // Crouch comes from the resolved state, so a sprint or an aim overrides a held crouch button.
    record.crouch = state == MoveState::Crouch;
    // On the walk to a vehicle `move` comes from WalkToCar, and jump and sprint are withheld from
    // the motor.
    record.jump = inputs.jump && !MoveToCar;
    record.die = Dead;
    record.reset = inputs.reset;
    record.sprint = inputs.sprint && !MoveToCar;
    record.shootRope = inputs.shootRope;
    // The base state is used here because `state` may be FlySprint or FlyAim, in which the body is
    // still flying.
    record.fly = defMoveState == MoveState::Fly;
    record.laser = inputs.laser;
    record.flame = inputs.flame;
    record.webthrow = inputs.webthrow;
    record.ballonthrow = inputs.ballonthrow;
    record.bubblethrow = inputs.bubblethrow;
    record.AttackState = attackState;
    animController->Move(record);
}

}  // namespace Game
