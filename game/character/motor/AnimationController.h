#pragma once

#include <array>

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "game/Game.h"
#include "game/character/motor/AnimState.h"
#include "game/character/motor/AnimationControllerInput.h"
#include "game/character/motor/LookAtWeights.h"
#include "game/character/motor/Obstacle.h"
#include "game/character/motor/RopeShootState.h"

namespace Engine {
class Label;
class Selectable;
class CapsuleCollider;
class Collider;
class RigidBody;
}  // namespace Engine

namespace Game {

namespace RopeNamespace {
class Rope;
}
class ClimbingSensors;
class Player;
class ShootinIKHandler;
namespace Vehicle {
class DrivableVehicle;
}
class SurfaceSensor;
namespace Weapons {
class WeaponController;
}

/// The motor of a humanoid body. Whoever drives the body fills one `Input` record per step and hands it to `Move`;
/// the motor turns it into a state, turning, capsule size, friction, the body's velocity and the animator's
/// parameters. Ground speed comes from the animation's root motion.
///
/// It sits on the body's root beside the rigid body, the capsule and the animator, below the `Player`. Its fields are
/// grouped by concern, as its source files are: the step pipeline (this file's .cpp and Steering), ground, air and
/// jumps (Ground), obstacle vaults (Vault), and the animator's parameters with the look-at (Parameters).
class AnimationController final : public Component, public RootMotionReceiver, public KinematicsReceiver {
public:
    using Input = AnimationControllerInput;
    /// The landing handler: the local fall velocity of up to five steps before touchdown.
    using OnFallImpact = Callback<Vec3>;
    using Jumping = Signal<>;
    using SuperFlyDelegate = Signal<>;

    /// Tuning that the body's template sets.
    struct AdvancedSettings {
        float stationaryTurnSpeed = 180;  ///< Degrees a second per radian of turn, at a standstill.
        float movingTurnSpeed = 360;      ///< The same at full forward speed.
        float crouchHeightFactor = 0.6f;  ///< Of the capsule's height.
        float FlyHeightFactor = 1.2f;
        float autoTurnThresholdAngle = 100;  ///< Degrees off the look point beyond which a standing body turns.
        float autoTurnSpeed = 2;
        PhysicMaterial zeroFrictionMaterial;  ///< While moving, so that the body slides along walls.
        PhysicMaterial highFrictionMaterial;  ///< While standing, so that it does not slide down slopes.
        float jumpRepeatDelayTime = 0.25f;    ///< Seconds after the last airborne step before another jump.
        float runCycleLegOffset = 0.2f;       ///< Of a run cycle, to tell which leg leads.
        LayerMask GroundLayerMask;            ///< Walkable ground.
        float groundStickyEffect = 1;         ///< Metres a second of the pull down onto the ground.
        float climbVelocityLow = 1;           ///< Vault smoothing: the smooth time is this many steps.
        float climbVelocityMedium = 1;
        LookAtWeights IdlelookAtWeights, AimlookAtWeights, FlyAimlookAtWeights;
        float DefaultSpeedMult = 1;        ///< Animation speed of a transformer on land.
        float UnderWaterSpeedMult = 0.5f;  ///< And of one that drowns.
        // Carried for the template; nothing reads them.
        float headLookResponseSpeed = 2, crouchChangeSpeed = 4, climbVelocityHigh = 1;
        float wallClimbDistanceLow = 0.6f, wallClimbDistanceMedium = 0.6f, wallClimbDistanceHigh = 0.6f;
    };

    static constexpr float MaxmaxHeightObstacle = 3.0f;
    static constexpr float ExitTimeMultipler = 0.7f;
    static constexpr int BaseLayer = 0;
    static constexpr float half = 0.5f;

    /// The motor created last.
    static inline Ref<AnimationController> Instance;

    // ---- Tuning of the step pipeline.
    float moveToSprintMultiplier = 0.8f;  ///< Scales the move vectors when not sprinting.
    float animSpeedMultiplier = 1;        ///< Animator speed while moving on the ground; below 1 it is never applied.
    AdvancedSettings advancedSettings;
    Ref<Game::SurfaceSensor> SurfaceSensor;  ///< Ground and water below; found among the children when not set.
    Ref<Animator> MainAnimator;
    Ref<SceneObject> sprintEffect;  ///< Shown while sprinting on the ground.

    // ---- Tuning of ground, air and jumps.
    float jumpPower = 12;  ///< Metres a second up; half of it is the speed of a body that is still rising.
    float airSpeed = 6;    ///< Metres a second across, of a jump and of air control.
    float airControl = 2;  ///< Per second.
    float gravityMultiplier = 1;
    float moveSpeedMultiplier = 1;  ///< Scales the root motion on the ground.
    bool useGravityMults = false;
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;   ///< Metres a second; the player falls no faster.
    float jumpToFallSpeed = 3;  ///< A jump turns into a fall below this vertical speed downwards.
    float fallToGlideSpeed = 10;
    bool useSuperheroLandings = false;
    /// Called on landing with the local velocity sampled up to five steps before touchdown.
    OnFallImpact OnFallImpactCallback;
    Jumping JumpEvent;  ///< At every jump start.

    // ---- Tuning of obstacle vaults.
    LayerMask ObstaclesLayerMask;

    // ---- Tuning of the animator's parameters, the look-at and the melee smash.
    bool useIKLook = true;
    Ref<Transform> lookTarget;           ///< Followed by the look point when set.
    Ref<const SceneObject> SmashPrefab;  ///< Unset on a human.
    Vec3 SmashOffset{0, 0, 1};           ///< Body space: right, up, forward.

    // ---- Abilities that other parts of the motor own; these flags gate the rules here.
    bool UseSuperFly = false;
    bool useRope = false;
    bool EnableClimbWalls = false;  ///< Switched by the wall-climbing ability.
    bool IsSuperFlying = false;
    bool RDExpInvulOnFly = false;     ///< Flight makes the player immune to explosions.
    bool RDCollInvulOnFly = false;    ///< And to knock-downs by collisions.
    float SuperFlyDefaultSpeed = 10;  ///< Metres a second; the stats scale it into `SuperFlySpeed`.
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlyDefaultSprintSpeed = 30;
    float SuperFlySprintSpeed = 30;
    SuperFlyDelegate StartSuperFlyEvent, StopSuperFlyEvent;
    float MaxHigh = 100;              ///< Metres; the player's step loop hurts a flyer above it.
    float OverHighDamagePerTic = 25;  ///< Health a second above `MaxHigh`.
    bool DebugLog = false;

    // ---- Tuning of wall climbing (AnimationControllerWallClimb.cpp).
    float ClimbingForwardSpeed = 5;  ///< Push into the wall while clinging, before the climb's scale of 2.5.
    float JumpOffTheWallForce = 500;
    float climbDotParameter = 0.5f;  ///< A surface whose normal has less up than this is a wall.

    // ---- Tuning of the rope (AnimationControllerRope.cpp).
    bool UseRopeWhileFlying = false;  ///< The rope during super-flight.
    Vec3 targetOffset{0, 1, 0};       ///< A wall is flown to this far below the point the rope holds.
    float maxRopeXZDistance = 100;    ///< Metres of horizontal reach.
    float maxRopeLength = 150;        ///< Metres; caps the ray of a shot aimed steeply up or down.
    float ropeStartForce = 1000;      ///< Newton seconds of the pull's first jerk.
    float ropeForce = 800;            ///< Newtons of the pull while flying.
    float flyStartDelay = 0.4f;       ///< Seconds from the shot to the pull.
    float dragDelay = 0.5f;           ///< Seconds from the shot to the yank.
    float ropeExpandTime = 0.2f, ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;  ///< Metres a second of the hop of a yanked body, before its multiplier.
    float cooldownTime = 1;                ///< Seconds between two shots.
    float StaminaCost = 10;                ///< Stamina of each shot that hits.
    LayerMask WallsLayerMask, DragLayerMask, DoNotShootThroughThisLayerMask;
    std::vector<Ref<SceneObject>> ShootRopeButtons;
    Ref<SceneObject> SprintButton;
    Ref<RopeNamespace::Rope> rope;  ///< The drawn line.

    // ---- Tuning of flight and gliding (AnimationControllerFlight.cpp).
    std::vector<Ref<SceneObject>> FlyInputs;  ///< Two controls, swapped when flight starts and stops.
    float FlyInputsCD = 1;                    ///< Seconds between two swaps.
    float MaxAngleNearTheGround = 5;          ///< Degrees of pitch a flyer may take near ground or water.
    float FlyRotationLerpMult = 10;
    float superheroAirSpeed = 5;       ///< Metres a second of a glide along the body's facing.
    float superheroFastAirSpeed = 10;  ///< And of its steering with the stick.
    float MinHeightForGlide = 5;       ///< Metres of free air below for a fall to turn into a glide.

    // ---- Tuning of the superpowers (AnimationControllerPowers.cpp), by power: laser, flame, web, balloon, bubble.
    static constexpr int PowerCount = 5;
    std::array<Ref<const SceneObject>, PowerCount> Effects;
    std::array<Ref<Transform>, PowerCount> SpawnPoints;
    std::array<Ref<Transform>, PowerCount> Parents;  ///< Of the beam and the flame.
    Color color = Colors::White;                     ///< Of a running countdown.
    Ref<Transform> overlapSpherePoint;               ///< Centre of a throw's target search.

    // ---- Operations.
    void Move(const Input& record);
    /// Wires the motor once its body exists: components, animator, stats.
    void Initialization();
    void ComponentInitialize();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetUpAnimator();
    void SetAnimator(Ref<Animator> animator) { MainAnimator = animator; }
    /// Back to rest: on the ground, in the default state, nothing pending.
    void Reset();
    void UpdatePlayerStats();
    void SprintEffectFalseDelay();
    void StartTweak();
    void SetCapsuleToVertical();
    void ResetDrag();
    void ResetCollisionNormal() { collisionNormal = Vec3(0); }
    void SetCapsuleToHorizontal();

    // ---- Wall climbing.
    bool IsClimbAngle(Vec3 normal) const { return std::abs(Dot(normal, Axis::Up)) < climbDotParameter; }
    void JumpOffTheWall();
    void TweeningFalseDelay() { tweening = false; }
    Vec3 GetWallNormal() const { return WallNormal; }

    // ---- The rope.
    void ShootRope();
    void RopeFlyReshoot();
    static bool LayerInLayerMask(int layer, LayerMask mask) { return mask.Contains(layer); }
    static float ForceScale(float distance) { return distance - 0.01f * distance * distance - 1; }
    RopeShootState RopeState() const { return ropeState; }

    // ---- Flight and gliding.
    void StartSuperFlying();
    void StopSuperFlying();
    void SetGliding(bool on);
    bool EnoughHeightForGlide() const;
    void SetCollisionInvulStatus(bool on);
    void SetExplosionInvulStatus(bool on);
    /// Shows or hides every control, at most once a cooldown; answers the time of the last swap.
    static float SwitchButtonsState(const std::vector<Ref<SceneObject>>& buttons, float startTime, float cooldown);
    static void AutoResetButtonsState(const std::vector<Ref<SceneObject>>& buttons, float startTime, float cooldown);

    // ---- Superpowers.
    void OnLaserHandle();
    void OnFlameHandle();
    void OnWebthrowHandle();
    void OnBallonthrowHandle();
    void OnBubblethrowHandle();
    void LaserEffectThrow();
    void FlameEffectThrow();
    void WebthrowEffectThrow();
    void BallonthrowEffectThrow();
    void BubblethrowEffectThrow();
    /// Called by the throw clip's event as the hand lets go.
    void WebSpawn();
    void LaserActiveFlase();
    void FlameActiveFlase();
    void WebThrowActiveFlase();
    void BallonthrowActiveFlase();
    void BubblethrowActiveFlase();
    /// Seconds of cooldown left of the web, balloon and bubble throws, and whether each is ready.
    float NetTime() const { return netTime; }
    bool IsNetReady() const { return isNetReady; }
    bool IsBallonReady() const { return isBallonReady; }
    bool IsBubbleReady() const { return isBubbleReady; }
    bool IsLaser() const { return isLaser; }
    bool IsFlame() const { return isFlame; }

    /// Called by the vault animation's events.
    void ClimbStart();
    void ClimbEnd();
    /// Called by the melee clips' events.
    void Smash();
    bool HasRobotInFront() const;

    // ---- What the player and others read.
    AnimState CurAnimState() const { return animState; }
    bool AnimOnGround = false;  ///< The body stands on ground.
    bool tweakStart = false;    ///< Set 1 s after `StartTweak`.
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    bool IsAming() const { return isAiming; }
    bool hasWall() const { return _hasWall; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsGliding() const { return _gliding; }
    bool FlyNearWalls() const { return flyNearWalls; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    /// Into a vehicle's seat (`isInOut`) or out of it: the animator plays the kind's get-in, seated and get-out
    /// states, and root motion stops moving the body, which sits where the vehicle carries it.
    void GetInOutVehicle(int vehicleType, bool isInOut, bool force = false, bool isLeft = true, bool jump = false,
                         bool jumpInAir = false);
    /// Straight into the seated pose, as an instant entry does.
    void SetGetInTrigger(int vehicleType);
    /// Starts already seated and plays the way out of the seat.
    void StartInCar(int vehicleType, bool force, bool driverDead);
    /// The player script waits while the body climbs out; `ExitAnimEnd` hands the body back to it.
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay);
    /// Settled in the seat: on a motorbike the hands take the handlebars.
    void GetPlayerDuplicate();
    /// The exit's "out" is over; the helicopter's own exit flag follows for a while.
    void DelayGetoutFalse();
    void DelayGetOutHeliFalse();
    /// The helicopter's seating animation puts the body on the driver's seat.
    void HeliCopterSittingPos();
    /// A vehicle without rider animations hides the body's object while the rider is on.
    static void NotAnimatedGetInOutVehicle(bool on, const Ref<SceneObject>& hidden);
    Routine OpenDoor(bool open, int door);
    /// The vehicle the body last got into.
    Ref<Vehicle::DrivableVehicle> LastDrivableVehicle;
    bool CanStartSuperFly() const { return animState != AnimState::WallClimb && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    /// x: root-motion scale, y: animation speed.
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    float AirSpeed() const { return airSpeed; }
    void SetAirSpeed(float speed) { airSpeed = speed; }

    // ---- Animator parameters, in the order the animation graph lists them.
    static constexpr AnimatorKey ForwardHash{"Forward"}, StaminaHash{"Stamina"}, TurnHash{"Turn"}, CrouchHash{"Crouch"},
        OnGroundHash{"OnGround"}, JumpHash{"Jump"}, JumpLegHash{"JumpLeg"}, DoMeshHash{"DoSmash"}, StrafeHash{"Strafe"},
        StrafeDirHash{"StrafeDir"}, SprintHash{"Sprint"}, ResetHash{"Reset"}, DieHash{"Die"}, ClimbLowHash{"ClimbLow"},
        ClimbMediumHash{"ClimbMedium"}, ClimbHighHash{"ClimbHigh"}, DoMeleeHash{"DoMelee"}, MeleeHash{"Melee"},
        RangedWeaponHoldingHash{"GunHolding"}, RangedWeaponIdleHash{"RangedWeaponIdle"},
        RangedWeaponTypeHash{"RangedWeaponType"}, RangedWeaponShootHash{"RangedWeaponShoot"},
        RangedWeaponRechargeHash{"RangedWeaponRecharge"}, GetInVehicleHash{"GetIn"}, GetOutVehicleHash{"GetOut"},
        GetOutHash{"GetOut"}, JumpOutVehicleHash{"JumpOut"}, ForceGetVehicleHash{"ForceGet"},
        MeleeWeaponTypeHash{"MeleeWeaponType"}, IsMovingHash{"IsMoving"},
        MeleeWeaponAttackSpeedHash{"MeleeWeaponAttackSpeed"}, StartInCarHash{"StartInCar"}, DeadInCarHash{"DeadInCar"},
        VehicleTypeHash{"VehicleType"}, OutHash{"out"}, GetOutHeliHash{"GetOutHeli"},
        CharacterLeftFromVehicleHash{"CharacterLeftFromVehicle"}, NearWallHash{"NearWall"}, IsOnWaterHash{"IsOnWater"},
        ShootRopeFlyHash{"ShootRopeFly"}, ShootRopeDragHash{"ShootRopeDrag"},
        UseSuperheroLandingsHash{"UseSuperheroLandings"}, FlyingHash{"Flying"}, RopeFailHash{"RopeFail"},
        GlidingHash{"Gliding"}, IsFlyingHash{"IsFlying"}, GroundedSpeedMultiplierHash{"GroundedSpeedMultiplier"};
    /// The state of the base layer from which a jump may start.
    static constexpr AnimatorKey GroundedState{"Grounded"};
    /// The base layer's states of the wall, clinging and climbing, and getting up over its top edge.
    static constexpr AnimatorKey WallClimbState{"WallClimb"}, OverTheTopState{"OverTheTop"};

private:
    void OnCreate() override;
    void OnFirstFrame() override { SprintEffectFalseDelay(); }
    void OnPhysicsStep() override;
    void OnRootMotion(Animator& animator) override;
    void OnKinematicsPass(Animator& animator, int layer) override;
    /// After the surface sensor, before the player that drives the motor.
    int Priority() const override { return -10; }
    void OnEnable() override;
    void OnDisable() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactStay(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    // Wall climbing (AnimationControllerWallClimb.cpp).
    void SetHasWall(bool value);
    void WallClimbCheck();
    void CheckClimbSensors();
    void ClimbOverTheTop();
    void FaceWall(const Contact& contact);
    void ClimbingVelocity(Animator& animator);
    /// Both hands hold the wall: the weapon in hand is put away while he is on it, and while he gets up over its top
    /// edge, and comes back when he leaves it or stands on top.
    void StowWeaponOnTheWall();
    /// The base layer still plays the wall or the climb over its edge, or the body is being carried over it.
    bool StillOnTheWall() const;
    void TakeDownRope();

    // The rope (AnimationControllerRope.cpp).
    void HandleRopeStage();
    void HideShowButtons();
    void ActivateObjectWithDelay(SceneObject& button, float delay);
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyCancel();
    void RopeFlyFinish();
    void Drag();
    bool DragPseudoDynamic(SceneObject& hit);
    bool DragHuman(SceneObject& hit);
    bool DragNpc(SceneObject& hit);
    bool DragSmallDynamic(SceneObject& hit);
    bool DragVehicle(SceneObject& hit);
    void Push(RigidBody& body, float directionMultiplier, float upMultiplier, Vec3 offset);
    bool RopeAnimationsFinished() const;
    Vec3 TargetDirection() const;
    float TargetDistance() const;
    void PlayRopeSound() const;
    void SpendRopeStamina();
    void RopeFlightContact(const Contact& contact);
    Ray RopeAimRay() const;

    // Flight and gliding (AnimationControllerFlight.cpp).
    void ManageSuperFlying();
    void SuperFlyMovement(Vec3 look);
    bool NearGroundOrWater() const;
    void FlightContact(const Contact& contact, bool entering);
    void SwapFlyControls();

    // Superpowers (AnimationControllerPowers.cpp).
    void HandlePowers();
    bool PowerRefused(bool throwing) const;
    void FaceTheAim();
    void StartBeam(int index);
    void StartThrow();
    void Delay();
    void Timer();
    void TickCountdown(float& time, bool& ready, int text);
    void SetTimerText(int text, const std::string& value, Color tint, bool ready);
    Ref<Engine::Selectable>& TimerButton(int text);
    Ref<Animator>& TimerAnimator(int text);
    static void FindTimerHolder(const Engine::Label& label, Ref<Engine::Selectable>& button, Ref<Animator>& animator);

    // Step pipeline (AnimationControllerSteering.cpp).
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraWhenStanding();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void UpdateFriction();
    void SkateboardMovement();
    void ApplyVelocity();
    /// The player's velocity without the part that would carry him out past the world grid's edge, less a margin:
    /// beyond the grid no sector holds the viewer, and the city would be switched off behind him.
    Vec3 KeptInsideTheWorld(Vec3 velocity) const;
    bool IsAttackAiming() const { return input.AttackState && input.AttackState->Aim; }

    // Ground, air and jumps (AnimationControllerGround.cpp).
    void AnimOnGroundCheck();
    void StickToTheGround();
    void SampleFallVelocity();
    bool ShouldStickToTheGround() const;
    void HandleGroundedVelocities();
    bool CanJump() const;
    void HandleAirborneVelocities();
    bool CanClimb() const;
    bool CanRotate() const;
    void PreventStandingInLowHeadroom();
    void SetGravity(bool on);

    // Obstacle vaults (AnimationControllerVault.cpp).
    void CheckForObstacles();
    void StartVault(ObstacleType type);
    Vec3 ClimbTowardsTheTop(Vec3 from, float deltaTime);
    Vec3 HeldOffTheFace(Vec3 from, Vec3 next);
    /// Turns the body to a yaw in degrees over a moment.
    void TurnToFace(float yaw);
    /// Puts the collider and gravity back, whether or not the vault's end event came.
    void EndVault();

    // Animator parameters, look-at and smash (AnimationControllerParameters.cpp).
    void UpdateAnimator();
    void UpdateMeleeParameters();
    void UpdateRangedParameters();

    void UpdateTransformerParameters();
    void UpdateDeathParameters();
    void UpdateJumpLeg();

    // What the motor asks of the player that drives it and of the scene's combat services
    // (AnimationControllerNeighbours.cpp).
    Ref<Game::Player> FindPlayer() const;
    bool PlayerSwims() const;
    bool PlayerIsTransformer() const;
    bool PlayerIsDrowningTransformer() const;
    float PlayerStaminaShare() const;
    /// Takes back the immunities that flight asked the body for.
    void ReturnFlightImmunities();
    bool SharedGunHolding() const;
    void SetCrosshairHidden(bool hidden);
    Vec3 PlayerShotOffset() const;
    LayerMask ShootingLayers() const;
    Vec2 CurrentWeaponAimOffset() const;
    void InitSmashExplosion(SceneObject& blast);

    // ---- State of the step pipeline.
    Input input;  ///< The record of the current step.
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;                   ///< Returned to after special states.
    float forwardAmount = 0, turnAmount = 0, strafeAmount = 0;  ///< This step's input in the body's space.
    int turnAnimMult = 1;
    Vec3 lookPos;
    Vec3 velocity;             ///< World space; written to the rigid body at the end of the step.
    float originalHeight = 0;  ///< Metres, the capsule's height at initialisation.
    float defaultDrag = 1;
    Ref<RigidBody> rbody;
    Ref<Collider> coll;
    Ref<Weapons::WeaponController> weaponController;  ///< On the same object.
    Ref<CapsuleCollider> capsule;                     ///< The collider when it is a capsule.
    Ref<Game::Player> player;
    bool isPlayer = false;
    float meleeWeaponAttackSpeedMultipler = 1;
    bool initialised = false;

    // ---- State of ground, air and jumps.
    float lastAirTime = 0;   ///< Game time of the last airborne step.
    Vec3 prevFallVelocity;   ///< Local space, sampled every fifth physics step.
    float FUCounts = 0;      ///< Physics steps since the last sample.
    Vec3 stepStartVelocity;  ///< The rigid body's velocity when the step began.
    bool isAiming = false;
    bool _gliding = false;

    // ---- State of obstacle vaults.
    Obstacle obstacle;
    Vec3 obstacleFace;      ///< World point where the probe met the obstacle's face.
    Vec3 obstacleVelocity;  ///< Of the smoothing towards the top.
    bool climbTrigger = false;
    AnimatorKey climbTriggerHash;
    float climbVelocity = 1;
    bool startClimbEvent = false;

    // ---- State of the animator's parameters.
    bool meleePerformed = false;

    // ---- State that other parts of the motor own.
    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    bool _hasWall = false;
    bool isGetinOutState = false;
    bool rootMotionBeforeVehicle = false;      ///< The animator's own root motion, switched off in a vehicle.
    Ref<ShootinIKHandler> playerIkHandAdjust;  ///< Found on the body on first use.
    bool flyNearWalls = false;
    Vec3 collisionNormal;
    Ref<ClimbingSensors> climbingSensors;  ///< Found among the children.
    Vec3 WallNormal;            ///< Averaged normal of the climbable contacts of this step; zero without one.
    bool tweening = false;      ///< A climb over a top edge is under way.
    bool reverseTurn = false;   ///< The contacts disagree, as in an inner corner.
    bool weaponStowed = false;  ///< Put away for the wall.

    // ---- State of the rope.
    RaycastHit target;        ///< What the rope holds; its point is lowered for a wall.
    bool targetSet = false;   ///< `target` holds what the last shot caught; a miss clears it.
    Vec3 movingTargetOffset;  ///< The held point from the dragged object's origin.
    float startTime = 0;      ///< Game time the current stage began.
    float cooldownStartTime = -1e9f;
    float activateTimer = 0;        ///< Seconds towards showing the rope buttons again.
    bool flyCameraEnabled = false;  ///< The rope or a glide switched the camera to its fly mode.

    // ---- State of flight.
    bool resetNearWalls = false;
    float FlyInputsCDstart = -1e9f;

    // ---- State of the superpowers.
    bool isLaser = false, isFlame = false, isWebthrow = false, isBallonthrow = false, isBubblethrow = false;
    Ref<SceneObject> particle;  ///< The effect spawned last.
    float netTime = 0, ballonTime = 0, bubbleTime = 0;
    bool isNetReady = false, isBallonReady = false, isBubbleReady = false;
    /// On the parents of the game screen's web, balloon and bubble countdown texts.
    Ref<Engine::Selectable> netTimerBtn, baloonTimerBtn, bubbleTimerBtn;
    Ref<Animator> netTimerAnim, baloonTimerAnim, bubbleTimerAnim;
    std::vector<Ref<Collider>> hitColliders;  ///< Found round `overlapSpherePoint` by the last throw.
    Ref<Transform> cameraTransform;           ///< The camera manager's camera, which flight steers by.
    /// Layer numbers of the static and small dynamic objects that flight tells apart.
    int SimpleObjectsLH = -1, ComplexObjectsLH = -1, SmallDynamicLH = -1;
};

}  // namespace Game
