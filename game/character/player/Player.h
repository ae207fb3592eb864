#pragma once

#include "game/camera/input/InputFilter.h"
#include "game/character/body/Human.h"
#include "game/character/stats/StatsManager.h"

namespace Engine {
class AudioSource;
class Collider;
class NavAgent;
class RigidBody;
}  // namespace Engine

namespace Game {

class CharacterSensor;
class PlayerInteractionsManager;

namespace Vehicle {
class DrivableVehicle;
}

/// The humanoid the user controls. Its physics step is the player's main loop: warnings, height and water, input,
/// stamina, the movement vector, the attack, the move state that picks the camera and the controls, and the motor.
class Player final : public Human {
public:
    /// What the input slots asked for this step. Stamina may cancel the sprint and force the run forward.
    struct Inputs {
        bool crouch = false;
        Vec2 moveInput;  ///< x strafes, y runs forward.
        bool sprint = false, reset = false, jump = false, shootRope = false, fly = false;
        bool laser = false, flame = false, webthrow = false, ballonthrow = false, bubblethrow = false;
    };

    /// The move states, each with its camera parameter set.
    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    static constexpr float FallVelocityTreshhold = 10;  ///< Metres a second down that a landing takes unhurt.
    static constexpr float MoveToCarTimeout = 10;
    static constexpr float BlocketMoveToCarSpeed = 7;
    static constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< Seconds after a sprint or jump before refilling.
    static constexpr float RangeToStop = 15;
    static constexpr float DistanceForDoor = 0.5f;

    StatsManager stats;
    Ref<Engine::AudioSource> StaminaAduioSource;  ///< The tired breathing.
    bool WalkByDefault = false;
    bool MoveToCar = false;  ///< Walking to a vehicle's door.
    Ref<Transform> CarToMove;
    Ref<NavAgent> agent;
    Ref<Collider> collider;
    Ref<RigidBody> rigidbody;
    Ref<Game::CharacterSensor> CharacterSensor;
    LayerMask BlockedLayerMask;        ///< Layers that block a vehicle door.
    float StaminaPerSprint = 0.4f;     ///< A second.
    float StaminaPerFlySprint = 0.4f;  ///< A second.
    float StaminaPerSwim = 0.4f;       ///< A second.
    float StaminaPerJump = 5;
    float StaminaRefillDelay = 1.5f;  ///< Seconds left before stamina refills; counts down every step.
    bool UseSuperLandingExplosion = false;
    Ref<const SceneObject> LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;                     ///< Metres a second of a super-hero landing.
    Vec3 TriggerSpeedMults{0, 1, 0};            ///< Weights of the landing velocity's axes.
    Ref<HitEntity> InitiatedDriverStatus;       ///< The player's stand-in while it sits in a vehicle.
    Ref<const SceneObject> DriverStatusPrefab;  ///< The template of that stand-in.
    std::vector<AudioClip> FlySounds;
    Signal<> PlayerDisableEvent;
    Signal<> PlayerEnableEvent;
    Signal<bool> PlayerGetInOutVehicleEvent;  ///< True for getting in.

    // ---- The step loop's state, readable for the camera and the interface.
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< `Fly` in super-flight.
    Vec3 move;     ///< World space, relative to the camera; its length is the speed fraction.
    Vec3 lookPos;  ///< World point the character looks at.
    Inputs inputs;

    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    /// Firing a weapon this step.
    bool IsShooting() const { return isShooting; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;
    Vec3 LookVector() const;
    Ref<Weapons::WeaponController> WeaponController();

    void Initialization(bool setUpHealth = true) override;
    void UpdateStats(bool resetCurrent = true);

    // ---- Stamina, water and falls.
    void ProceedStamina();
    void ChangeStaminaForJump();
    bool CheckSwiming();
    bool CheckDrowning();
    void Swim() override;
    void UpdateOnFallImpact();
    void OnFallImpact(Vec3 velocityVector);
    void OnFallImpactSuperhero(Vec3 velocityVector);
    void LandingExplosion();

    void ResetMoveState();
    /// Steps off a ride prop, leaving it where he stood.
    void GetOffRide();
    void Footsteps() override;
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false) override;
    void OnCollisionSpecific(const Contact& collision) override;
    void VelocityCheck() override;
    void DropPickup() override {}

    // ---- Death and resurrection.
    void OnDie(DamageType damageType = DamageType::Bullet) override;
    void OnDieAction(bool notDie);
    void OnDieSpecific() override;
    void ResetRagdoll();
    void Resurrect() override;
    /// Up from a knock-down: the camera stays on the rising body, as it stayed on the ragdoll, and comes back behind
    /// the player only once the get-up has ended and he heeds the controls again.
    void FollowGetUp();
    /// The camera is behind the player again, with its default parameters.
    void TakeBackCamera();

    // ---- Helpers for other parts of the game.
    void AddHealth(float amount);
    bool CheckIsPlayerWeapon(const Weapons::Weapon& weapon);
    void ShowWeapon();
    void LostCurrentWeapon();
    void ResetRotation();
    void BakeRootModelOnPose(const SceneObject& pose);

    /// Turns the stick into the camera-relative movement vector, or steers the body to the chosen vehicle's door.
    void MoveToCarFunction(Vec2 moveInput);

    // ---- In and out of vehicles (PlayerVehicle.cpp).
    /// The body's side of getting in (`isInOut`) or out: physics, components, weapon and the seated animation.
    void GetInOutVehicle(bool isInOut, bool force, Vehicle::DrivableVehicle& vehicle, bool crash = false);
    /// Out at once, beside the vehicle by `offset`, when the door is blocked or there is no time for the door.
    void ForcedOutOfTheVehicle(Vec3 offset, Vehicle::DrivableVehicle& vehicle);
    /// Into the seat at once, without walking to the door or the door's animation.
    void EnterToVehicleInstantly(Vehicle::DrivableVehicle& vehicle);
    /// Out of a moving vehicle: the body rides on for `animationTimeLength`, then lands beside it, as a ragdoll
    /// thrown with the vehicle's speed when `isReplaceOnRagdoll`.
    void JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll = true,
                            bool lookOnVehicleFirst = true, bool jumpInAir = false, bool revertYRotateOnFinish = false,
                            Vehicle::DrivableVehicle* vehicle = nullptr);
    /// The player's stand-in in the vehicle: taken on getting in, given back on getting out. Damage to it reaches the
    /// player, and through the vehicle's handler the vehicle.
    void ProceedDriverStatus(Vehicle::DrivableVehicle& vehicle, bool isGettingIn, float delayedActivateTime = 0);
    void DelayedDriverStatusActivator();
    /// Moves the player by `offset` at the end of the frame.
    void ApplyOffset(Vec3 offset);
    /// Chooses this step's move state from the inputs, the motor and the super-flight toggle.
    void UpdateMoveState();

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnContactEnter(const Contact& collision) override;

    // The step loop (PlayerStepLoop.cpp).
    void WarnOfLowHealth();
    void LimitHeight();
    void ReadInputs();
    void ApplyWalkModifier();
    void FormAttack();
    void OverwriteMetarigRotation();
    void SwitchControlsSubPanel(MoveState previous);
    void UpdateNearWallsCamera();
    void SelectCameraConfig(MoveState previous);
    void ClearAttackWhenBusy();
    void DriveMotor();
    /// The walk's direction across the ground, averaged over its last steps so that the path's corners do not jerk it.
    Vec3 SmoothVelocityVector(Vec3 v);
    void WalkToCar(Vec2 moveInput);
    void SwitchBodyForVehicle(bool inside);
    Routine JumpOut(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool jumpInAir,
                    bool revertYRotateOnFinish);
    Routine OffsetLater(Vec3 offset);
    Ref<SceneObject> initiatedDriverStatusGO;

    // Stamina (PlayerStamina.cpp).
    void OfferStaminaHelp();
    void WarnOfLowStamina();
    void RefreshEnergyAmmo();

    static inline int smallDynamicLayerNumber = -1;

    Ref<PlayerInteractionsManager> playerInteractionsManager;
    Ref<Transform> cam;
    float moveStateSwitchTime = 0;  ///< Game time of the last super-flight toggle.
    bool needToSwitchDefMoveState = false;
    bool nearWalls = false;  ///< The near-walls flight camera is on.
    bool isShooting = false;
    bool aim = false;
    float MoveToCarTimer = 0;
    InputFilter velocityFilter{10, 1};  ///< Smooths the walk to a vehicle's door.
    bool FlyingSound = false;
    bool staminaFillPopup = false;  ///< The free stamina offer was shown in this low-stamina episode.
    bool cameraOnGetUp = false;     ///< The camera follows the get-up and comes back once it ends.
};

}  // namespace Game
