#pragma once

#include "game/Game.h"
#include "game/camera/input/InputFilter.h"

namespace Engine {
class NavAgent;
}

namespace Game {

class AnimationController;
class HitEntity;
class Human;
class InputManager;

/// Point-and-click driver of a humanoid for the camera-kit demonstrations. A clicked point of the ground becomes the
/// destination of the body's navigation agent, and a clicked enemy is walked to and attacked; in the role-playing
/// preset the stick sets a destination ten metres ahead of the camera. Every frame it hands the body's motor one
/// input record.
class AIController final : public Component {
public:
    float AttackDistance = 5;         ///< Metres within which the clicked enemy is attacked.
    float TargetChangeTolerance = 1;  ///< Metres a new target must differ from the current one.
    float Speed = 100;                ///< Kept for the sample's set-up; the agent and the motor set the pace.
    float TargetLookOffset = 1.4f;    ///< Metres above the body at which it looks.
    Ref<Engine::NavAgent> agent;      ///< Plans only: the motor walks the body. Found on the body when unset.
    Ref<AnimationController> motor;   ///< Found on the body when unset.
    Ref<Human> human;                 ///< Found on the body when unset.

    /// Switches the driver and the agent on or off; the body stays where it is.
    void Activate(bool on);

    Vec3 TargetPosition() const { return targetPos; }
    Ref<HitEntity> EnemyTarget() const { return enemyTarget; }
    bool AttacksEnemy() const { return attackEnemy; }
    bool MovesByStick() const { return stickMove; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ReadInput();
    void SetTarget(Vec3 target);
    void UpdateEnemy();
    /// The flat direction, through the input filter, normalised.
    Vec3 Smoothed(Vec3 direction);

    Vec3 targetPos{0};
    Ref<InputManager> input;
    InputFilter velocityFilter{10, 1};
    Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;
};

}  // namespace Game
