#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"

namespace Game {

class AnimationController;

/// Puts the free hand of a body on the fore-grip of a two-handed gun, and both hands on the handlebars of a bike, in
/// the animator's pass of inverse kinematics.
class ShootinIKHandler final : public Component, public KinematicsReceiver {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoOnMove = false;  ///< Grip only while walking forwards or strafing right.
    float moveMaxInputValue = 0.5f;
    bool DoIKLeftAnimation = false;  ///< A gun with a left-hand grip is held.
    Ref<Transform> leftIKHandTarget, leftIKHandHint;
    bool DoIKRightAnimation = false;
    Ref<Transform> rightIKHandTarget, rightIKHandHint;
    bool isOnBike = false;
    Ref<Transform> lefthandIkPoint, righthandIkPoint;
    /// The grip of the gun in hand, read as the pose stands in the pass, a frame fresher than the target node.
    Ref<Transform> LiveLeftGrip;

    void OnKinematicsPass(Animator& animator, int layer) override;

private:
    void OnCreate() override;
    void SetLeftHandGrip(Animator& animator, bool setIk);
    bool MovesEnough() const;

    Ref<AnimationController> animationController;
};

namespace IKanimations {

/// On a gun's fore-grip: while the gun is shown, the body's left hand holds it here.
class IKPointOnGun final : public Component {
public:
    Ref<ShootinIKHandler> IKHandlerOnPlayer;
    Ref<Transform> LeftHandTargetOnPlayer, LeftHandHintOnWeapon, LeftHandHintOnPlayer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    /// The handler of the body that holds the gun, else the scene's.
    Ref<ShootinIKHandler> FindHandler() const;
};

}  // namespace IKanimations
}  // namespace Game
