#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"

namespace Game {

void AnimationController::GetInOutVehicle(int vehicleType, bool isInOut, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    isGetinOutState = isInOut;
    animState = isInOut ? AnimState::GetInOutVehicle : AnimState::Move;
    if (!MainAnimator) return;
    Animator& animator = *MainAnimator;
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
    animator.SetBool("ForceGet", force);
    if (!isInOut && jumpInAir) animator.SetBool("OnGround", false);
    // Getting out cancels a get-in that was asked for and not yet played.
    animator.ResetTrigger(isInOut ? "GetOut" : "GetIn");
    animator.SetTrigger(isInOut ? "GetIn" : "GetOut");
}

void AnimationController::SetGetInTrigger(int vehicleType) {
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
