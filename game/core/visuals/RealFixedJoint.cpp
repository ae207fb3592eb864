/*
 * Solves a two-bone arm each frame after animation. The shoulder and then the elbow are aimed at
 * the target with a pair of helper objects, and the law of cosines gives the bend between. The
 * result is blended with the animated pose, which is why the rotations are saved before anything
 * turns.
 */
#include "game/core/visuals/RealFixedJoint.h"

#include <cmath>

namespace Game {

void RealFixedJoint::OnFirstFrame() {
    SceneObject& start = SceneObject::Create("JointStart");
    SceneObject& end = start.AddChild("JointEnd");
    armIK = start.GetTransform();
    armRotation = end.GetTransform();
    if (!Forearm || !Hand) return;
    // Bone lengths are measured once, here, so both bones must be assigned by the first frame.
    upperArmLength = Distance(GetTransform().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnAfterFrame() {
    if (!Forearm || !Hand || !Target || !RooTransform || !armIK || !armRotation) return;
    Transform& upper = GetTransform();
    const Quat upperBefore = upper.Rotation(), forearmBefore = Forearm->Rotation();
    const Quat rootBefore = RooTransform->Rotation();
    RooTransform->SetRotation(NoRotation);
    RooTransform->SetEulerAngles(OfsetRotation);
    Aim(upper, *Forearm);
    const float angle = ShoulderAngle();
    // A target closer than the two bones can fold leaves the arm, and the root, as the animation has them.
    if (std::isnan(angle)) {
        upper.SetRotation(upperBefore);
        RooTransform->SetRotation(rootBefore);
        return;
    }
    // The upper arm points straight at the target by now; this opens the angle that leaves room
    // for the forearm.
    upper.SetRotation(AngleAxis(-angle, upper.Forward()) * upper.Rotation());
    Aim(*Forearm, *Hand);
    upper.SetRotation(AngleAxis(elbowAngle, Target->Position() - upper.Position()) * upper.Rotation());
    // From the animated pose towards the solved one.
    const float share = Clamp01(Transition);
    // Read before the upper arm is turned back, which would carry a child forearm with it.
    const Quat forearmSolved = Forearm->Rotation();
    upper.SetRotation(Slerp(upperBefore, upper.Rotation(), share));
    Forearm->SetRotation(Slerp(forearmBefore, forearmSolved, share));
    // The offsets come after the blend, so they apply in full whatever the share.
    Forearm->SetEulerAngles(Forearm->EulerAngles() + ForearmOfsetRotation);
    upper.SetEulerAngles(upper.EulerAngles() + HandOfsetRotation);
    RooTransform->SetRotation(rootBefore);
}

void RealFixedJoint::Aim(Transform& bone, const Transform& tip) {
    armIK->SetPosition(bone.Position());
    armIK->LookAt(tip.Position());
    // As a child of the aiming helper, this one keeps the bone's rotation relative to the aim and
    // is carried along when the helper turns to the target.
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

float RealFixedJoint::ShoulderAngle() const {
    // The cap keeps the arm slightly bent for far targets. With bones of 0.3 and 0.3 and a target
    // 1 away, c is 0.5, the cosine 0.83 and the angle about 34 degrees.
    const float c = std::min(Distance(GetTransform().Position(), Target->Position()), armLength - 0.1f);
    const float cosine =
        (upperArmLength * upperArmLength - forearmLength * forearmLength + c * c) / (2 * c) / upperArmLength;
    return Degrees(std::acos(cosine));
}

}  // namespace Game
