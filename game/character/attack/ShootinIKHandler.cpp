/*
 * Steers the hands in the animator's kinematics pass: the left hand to a gun's grip, or both hands
 * to two points on a bike. A gun's grip component finds a handler when it is enabled, raises the
 * flag that asks for the grip and lends its own transform as the live grip; when disabled it
 * withdraws them. Each frame it also moves the handler's target node onto the gun, so the two
 * share that node as well as the flag.
 */
#include "game/character/attack/ShootinIKHandler.h"

#include "game/character/body/Human.h"
#include "game/character/motor/AnimationController.h"

namespace Game {
namespace {

const AnimatorKey StrafeKey("Strafe");
const AnimatorKey OwnArmPoses[] = {AnimatorKey("IsFlying"), AnimatorKey("Gliding"), AnimatorKey("Flying"),
                                   AnimatorKey("NearWall")};

/// Flying, hovering, gliding and the pull along the rope carry a gun at rest in their own arm pose, and on a wall both
/// hands hold on while the gun is put away: the free hand comes to the grip only when he aims ("Strafe" is set while
/// he does).
bool ArmsInOwnPose(const Animator& animator) {
    // Aiming outranks the pose flags: with both "Strafe" and "Flying" set the answer is false and
    // the grip may be applied.
    if (animator.Bool(StrafeKey)) return false;
    return std::ranges::any_of(OwnArmPoses, [&](AnimatorKey pose) { return animator.Bool(pose); });
}

}  // namespace

void ShootinIKHandler::OnCreate() {
    animationController = Find<AnimationController>();
}

void ShootinIKHandler::OnKinematicsPass(Animator& animator, int /*layer*/) {
    if (!Human::CheckGunHold || ArmsInOwnPose(animator)) {
        SetLeftHandGrip(animator, false);
    } else if (DoIKLeftAnimation) {
        SetLeftHandGrip(animator, true);
    }
    // Runs after the grip, so on a bike the left-hand goal written here replaces the gun's. Both
    // points are needed; with one missing, neither hand is moved.
    if (isOnBike && lefthandIkPoint && righthandIkPoint) {
        for (const auto& [goal, point] :
             {std::pair{LimbGoal::LeftHand, lefthandIkPoint}, std::pair{LimbGoal::RightHand, righthandIkPoint}}) {
            animator.SetGoalPositionWeight(goal, ikWeightHand);
            animator.SetGoalPosition(goal, point->Position());
            animator.SetGoalRotation(goal, point->Rotation());
        }
    }
}

bool ShootinIKHandler::MovesEnough() const {
    if (!animationController) return false;
    // The amounts are signed and compared without abs: at a threshold of 0.5, a forward amount of
    // 0.8 passes and -0.8 does not.
    return animationController->GetForwardAmount() > moveMaxInputValue ||
           animationController->GetStrafeAmount() > moveMaxInputValue;
}

void ShootinIKHandler::SetLeftHandGrip(Animator& animator, bool setIk) {
    if (setIk && leftIKHandTarget && (!DoOnMove || MovesEnough())) {
        animator.SetGoalPositionWeight(LimbGoal::LeftHand, ikWeightHand);
        // Only the position has a live source; the rotation below is taken from the target node in
        // either case.
        const Vec3 grip = LiveLeftGrip ? LiveLeftGrip->Position() : leftIKHandTarget->Position();
        animator.SetGoalPosition(LimbGoal::LeftHand, grip);
        animator.SetGoalRotation(LimbGoal::LeftHand, leftIKHandTarget->Rotation());
        if (leftIKHandHint) {
            animator.SetHintWeight(JointHint::LeftElbow, ikWeightElbow);
            animator.SetHintPosition(JointHint::LeftElbow, leftIKHandHint->Position());
        }
        return;
    }
    // Also reached when a grip is wanted but there is no target or too little movement. Zero
    // weights give the arm back to the animation; without them the last goal would go on pulling
    // the hand.
    animator.SetGoalPositionWeight(LimbGoal::LeftHand, 0);
    animator.SetGoalRotationWeight(LimbGoal::LeftHand, 0);
    animator.SetHintWeight(JointHint::LeftElbow, 0);
}

namespace IKanimations {

Ref<ShootinIKHandler> IKPointOnGun::FindHandler() const {
    // The parents come first, so a gun carried by a body with its own handler binds to that body
    // and not to another one in the scene.
    if (Ref<ShootinIKHandler> own = FindInParents<ShootinIKHandler>()) return own;
    return FindInScene<ShootinIKHandler>(Inactive::Include);
}

void IKPointOnGun::OnEnable() {
    IKHandlerOnPlayer = FindHandler();
    if (!IKHandlerOnPlayer) return;
    IKHandlerOnPlayer->DoIKLeftAnimation = true;
    IKHandlerOnPlayer->LiveLeftGrip = GetTransform();
    LeftHandTargetOnPlayer = IKHandlerOnPlayer->leftIKHandTarget;
    LeftHandHintOnPlayer = IKHandlerOnPlayer->leftIKHandHint;
}

void IKPointOnGun::OnDisable() {
    if (!IKHandlerOnPlayer) return;
    IKHandlerOnPlayer->DoIKLeftAnimation = false;
    // Another gun may have lent its grip in the meantime, so the live grip is cleared only if it
    // is still this one.
    if (IKHandlerOnPlayer->LiveLeftGrip == &GetTransform()) IKHandlerOnPlayer->LiveLeftGrip = nullptr;
}

void IKPointOnGun::OnFrame() {
    if (LeftHandTargetOnPlayer) LeftHandTargetOnPlayer->SetPosition(GetTransform().Position());
    if (LeftHandHintOnWeapon && LeftHandHintOnPlayer)
        LeftHandHintOnPlayer->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace IKanimations
}  // namespace Game
