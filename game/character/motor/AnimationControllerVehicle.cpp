#include "game/character/motor/AnimationController.h"

namespace Game {

void AnimationController::GetInOutVehicle(int vehicleType, bool isInOut) {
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
    animator.ResetTrigger(isInOut ? "GetOut" : "GetIn");
    animator.SetTrigger(isInOut ? "GetIn" : "GetOut");
}

}  // namespace Game
