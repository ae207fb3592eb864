#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps a hand on a target with two bones: on the upper-arm bone, it bends the arm so that the hand reaches the
/// target, after the animation has posed it. The bones' length runs along their local y, so that turning one about
/// its forward axis bends it.
class RealFixedJoint final : public Component {
public:
    bool Debug = false;  ///< Not read.
    Ref<Transform> Forearm, Hand, Target;
    Ref<Transform> RooTransform;  ///< Turned to `OfsetRotation` while the arm is solved, then given back its turn.
    // Euler degrees.
    Vec3 OfsetRotation{90, 0, 0};
    Vec3 ForearmOfsetRotation{90, 0, 0};
    Vec3 HandOfsetRotation{90, 0, 0};  ///< Added to this bone's angles after solving.
    float Transition = 0.1f;  ///< How far each frame the bones go from the animated pose to the solved one, 0..1.
    float elbowAngle = 0;     ///< Degrees that the elbow swings about the line to the target.

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    /// Turns `bone` so that the direction from it to `tip` points at the target instead.
    void Aim(Transform& bone, const Transform& tip);
    /// Degrees between the line to the target and the upper arm; not a number when the target is too close.
    float ShoulderAngle() const;

    Ref<Transform> armIK, armRotation;
    float upperArmLength = 0, forearmLength = 0, armLength = 0;  ///< Metres.
};

}  // namespace Game
