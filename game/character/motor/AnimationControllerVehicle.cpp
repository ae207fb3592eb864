#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/character/attack/ShootinIKHandler.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/vehicles/DrivableVehicle.h"

namespace Game {

namespace {

constexpr float PlayerDuplicateDelay = 3.5f;  ///< Seconds after getting in, when the body has settled in the seat.
constexpr float GetOutFlagTime = 1.5f;        ///< Seconds the exit's "out" stays set.
constexpr float HeliExitFlagTime = 3.5f;      ///< Seconds "GetOutHeli" stays set after that.
constexpr int DoorOpenFrames = 100;

void Debug(std::string_view line) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", line);
}

}  // namespace

void AnimationController::GetInOutVehicle(int vehicleType, bool isInOut, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    animState = isInOut ? AnimState::GetInOutVehicle : AnimState::Move;
    if (isInOut) {
        // Seated, the body is the vehicle's until it is out again; an exit's late hand-back would pull it out.
        isGetinOutState = true;
        CancelCalls("ExitAnimEnd");
        // The vehicle hides the weapon and gives it back itself.
        weaponStowed = false;
    }
    if (!MainAnimator) return;
    Animator& animator = *MainAnimator;
    animator.SetEnabled(true);
    // While the motor is off nobody takes the root motion, and the animator would move the body itself: in a seat
    // that would hold it where it sat down while the vehicle drives on.
    if (isInOut) {
        rootMotionBeforeVehicle = animator.AppliesRootMotion;
        animator.AppliesRootMotion = false;
    } else {
        animator.AppliesRootMotion = rootMotionBeforeVehicle;
    }
    animator.SetInt("VehicleType", vehicleType);
    animator.SetBool("CharacterLeftFromVehicle", isLeft);
    animator.SetBool("JumpOut", jump);
    if (isInOut) {
        // Getting out cancels a get-in that was asked for and not yet played.
        animator.ResetTrigger("GetOut");
        animator.SetTrigger("GetIn");
        Debug("Rotation Start");
        animator.SetBool("ForceGet", force);
        if (vehicleType == static_cast<int>(Vehicle::VehicleType::Copter)) return;
        if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
            LastDrivableVehicle = interactions->LastDrivableVehicle;
        }
        CallAfter("GetPlayerDuplicate", PlayerDuplicateDelay, [this] { GetPlayerDuplicate(); });
        Debug("Rotation End");
        return;
    }
    animator.ResetTrigger("GetIn");
    const auto exitTail = [&] {
        animator.SetTrigger("GetOut");
        animator.SetBool("out", true);
        if (!playerIkHandAdjust) playerIkHandAdjust = Find<ShootinIKHandler>();
        if (playerIkHandAdjust) playerIkHandAdjust->isOnBike = false;
        CallAfter("DelayGetoutFalse", GetOutFlagTime, [this] { DelayGetoutFalse(); });
        animator.SetBool("ForceGet", force);
    };
    if (jump) {
        if (jumpInAir) animator.SetBool("OnGround", false);
        exitTail();
        Debug("Jump Vehicle");
    } else {
        const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
        const Ref<Vehicle::DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
        if (vehicle) vehicle->doorOpenRotation();
        exitTail();
        if (vehicle) vehicle->doorClosedRotation();
        Debug("Get Out");
    }
    // The body is handed back once most of the clip under way has played.
    const AnimationClip* clip = animator.CurrentClip(0);
    const float delay = clip ? clip->Length * ExitTimeMultipler : Time::PhysicsStep;
    // A jump out ends in its own time, when the body lands beside the vehicle, even after an exit begun before it.
    if (jump) {
        CancelCalls("ExitAnimEnd");
        return;
    }
    ExitAnimEndDelay(delay);
    if (GetObject().IsActive()) isGetinOutState = true;
}

void AnimationController::GetPlayerDuplicate() {
    if (EnableDisableDebugsLogs::EnableDebugLogs() && LastDrivableVehicle) {
        Log::Info("Giving Driving position to player {}", static_cast<int>(LastDrivableVehicle->GetVehicleType()));
    }
    Debug("Sitting Finished");
}

void AnimationController::DelayGetoutFalse() {
    if (!MainAnimator) return;
    MainAnimator->SetBool("out", false);
    MainAnimator->SetBool("GetOutHeli", true);
    CallAfter("DelayGetOutHeliFalse", HeliExitFlagTime, [this] { DelayGetOutHeliFalse(); });
}

void AnimationController::DelayGetOutHeliFalse() {
    if (MainAnimator) MainAnimator->SetBool("GetOutHeli", false);
}

void AnimationController::HeliCopterSittingPos() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<Vehicle::DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
    if (!vehicle || !vehicle->VehiclePoints.DriverPosition) return;
    if (const Ref<Player> player = Find<Player>()) {
        player->GetTransform().SetLocalPosition(vehicle->VehiclePoints.DriverPosition->LocalPosition());
    }
}

void AnimationController::NotAnimatedGetInOutVehicle(bool on, const Ref<SceneObject>& hidden) {
    if (hidden) hidden->SetActive(!on);
}

Routine AnimationController::OpenDoor(bool open, int /*door*/) {
    if (!open) co_return;
    for (int frame = 0; frame < DoorOpenFrames; ++frame) co_await NextFrame();
}

void AnimationController::SetGetInTrigger(int vehicleType) {
    Debug("Sitting1");
    if (!MainAnimator) return;
    MainAnimator->ResetTrigger("GetOut");
    MainAnimator->SetTrigger("GetIn");
    MainAnimator->SetInt("VehicleType", vehicleType);
}

void AnimationController::StartInCar(int vehicleType, bool force, bool driverDead) {
    if (MainAnimator) {
        MainAnimator->SetInt("VehicleType", vehicleType);
        MainAnimator->SetBool("ForceGet", force);
        MainAnimator->SetBool("DeadInCar", driverDead);
        MainAnimator->SetTrigger("StartInCar");
    }
    isGetinOutState = true;
    const AnimationClip* clip = MainAnimator ? MainAnimator->CurrentClip(0) : nullptr;
    ExitAnimEndDelay(clip ? clip->Length * ExitTimeMultipler : Time::PhysicsStep);
}

void AnimationController::ExitAnimStart() {
    if (isGetinOutState) return;
    if (const Ref<Player> player = Find<Player>()) player->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEndDelay(float delay) {
    CallAfter("ExitAnimEnd", delay, [this] { ExitAnimEnd(); });
    Debug("Heli 1");
}

// A second call finds the state cleared and does nothing.
void AnimationController::ExitAnimEnd() {
    const Ref<Player> player = Find<Player>();
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    if (player->collider) player->collider->SetEnabled(true);
    player->ShowWeapon();
    if (!player->IsTransformer) player->GetTransform().SetParent(nullptr, Keep::WorldPose);
    player->ResetRotation();
    isGetinOutState = false;
    animState = AnimState::Move;
}

}  // namespace Game
