#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"
#include "game/character/attack/AttackState.h"
#include "game/character/motor/LookAtWeights.h"

namespace Engine {
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game::Enemy {

class BaseNPC;
class BaseStatusNPC;

/// The body of a fighting NPC: turns a world move vector and a look point into turning, ground contact, animator
/// parameters and the rigid body's velocity, which the animator's root motion then carries on the ground.
class SmartHumanoidAnimationController final : public Component, public RootMotionReceiver, public KinematicsReceiver {
public:
    /// What the combat controller asks of the body for one frame.
    struct Input {
        Vec3 CamMove;    ///< World move vector, already scaled by speed.
        Vec3 InputMove;  ///< While aiming: x the sideways and y the forward amount.
        Vec3 LookPos;    ///< World point to look at.
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::AttackState AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 2.5f;  ///< m/s up; faster the body is taking off.
    static constexpr float AirSpeed = 6;
    static constexpr float AirControl = 2;
    static constexpr float AnimSpeedMultiplier = 1;

    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100;  ///< Degrees off the look point beyond which a standing body turns to it.
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< Degrees a second per radian of turn, standing.
    float MovingTurnSpeed = 360;      ///< The same at full forward speed.
    float MoveSpeedMultiplier = 1;    ///< Scales the root motion on the ground.
    LayerMask GroundLayerMask;        ///< What the body stands on, and what blocks its sight.
    float GroundStickyEffect = 1;     ///< Metres a second at most that the body is pulled down onto the ground.
    PhysicMaterial ZeroFrictionMaterial{.Friction = 0};
    PhysicMaterial HighFrictionMaterial{.Friction = 1};
    float GravityMultiplier = 2;
    Game::LookAtWeights LookAtWeights;
    std::function<void(float)> OnFallImpactCallback;  ///< Receives the downward speed at landing.
    Ref<const SceneObject> SmashPrefab;               ///< The ground-smash explosion; robots only.

    void Init(BaseNPC& controlledNPC);
    void DeInit();
    void Move(const Input& newInput);
    /// An NPC driver getting out of a vehicle; `force` while he is being pulled out.
    void StartInCar(int vehicleType, bool force, bool driverDead);
    /// Places the smash explosion a metre in front of the body.
    void Smash(BaseStatusNPC& owner, SceneObject& ignored);

    Ref<Transform> LookTarget;  ///< When set, the head looks at it.
    /// The NPC is being pulled out of a car and must not be driven.
    bool CantMove() const;
    bool OnGround() const { return onGround; }
    float ForwardAmount() const { return forwardAmount; }
    float StrafeAmount() const { return strafeAmount; }

private:
    void OnCreate() override;
    void OnRootMotion(Animator& animator) override;
    void OnKinematicsPass(Animator& animator, int layer) override;

    void ConvertMoveInput();
    void TurnTowardsLookPoint();
    void ApplyExtraTurnRotation();
    void CheckGroundStatus();
    void SetFriction();
    void HandleGroundedVelocities();
    void HandleAirborneVelocities();
    void UpdateAnimator();
    bool HasRobotInFront() const;
    bool IsRobot() const;

    Ref<Animator> controlledAnimator;
    Ref<RigidBody> rbody;
    Ref<Collider> mainCollider;
    Ref<Transform> rootTransform;

    Input input;
    Vec3 velocity{0};
    Vec3 lookPos{0};
    float turnAmount = 0, forwardAmount = 0, strafeAmount = 0;
    bool onGround = false;
    std::array<RaycastHit, 8> groundHits;
    std::vector<RaycastHit> currentHits;
};

/// Releases the forced exit from a car once the exit state has nearly played.
class ForceGetOutReset final : public StateBehaviour {
public:
    void OnEnter(Animator& animator, const StateInfo& state, int layer) override;
    void OnAdvance(Animator& animator, const StateInfo& state, int layer) override;

private:
    bool reseted = false;
};

}  // namespace Game::Enemy
