#pragma once

#include <functional>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"
#include "game/vehicles/VehicleType.h"

namespace Engine {
class BoxCollider;
class Material;
class MeshRenderer;
class NavObstacle;
class RigidBody;
class WheelCollider;
}  // namespace Engine

namespace Game {
class HitEntity;
class Player;
class WaterSensor;
}  // namespace Game

namespace Game::Vehicle {

class DrivableVehicle;
class DummyDriver;
class VehicleController;
class VehicleStatus;
class VehicleSound;
class VehicleSpecific;

enum class VehicleDoor { LeftDoor = 0, RightDoor = 1 };

/// The places on a vehicle that people use, set on its template.
struct VehiclePointsContainer {
    Ref<Transform> CenterOfMass;
    Ref<Transform> DriverPosition;
    Ref<Transform> TrafficDriverPosition;
    /// 0: the left door, 1: the right door, 2: where a dragged-out driver lands, 3: where the one who drags him
    /// stands, 4: where a dead driver falls.
    std::vector<Ref<Transform>> EnterFromPositions;
    Ref<Transform> JumpOutPosition;
    Ref<Transform> leftHandIkPoint;
    Ref<Transform> rightHandIkPoint;
    Ref<SceneObject> doorPivot;
};

/// Marks the vehicle's box in its children, so that code holding a collider finds the vehicle.
class VehicleSource final : public Component {
public:
    Ref<DrivableVehicle> RootVehicle;  ///< Set by the vehicle when it wakes, else found among the parents.

    Ref<BoxCollider> SourceCollider();
    Ref<DrivableVehicle> Vehicle();

private:
    Ref<BoxCollider> sourceCollider;
};

/// On a child collider whose contacts belong to a vehicle elsewhere in the tree.
class OnCollisionEnterRerouting final : public Component {
public:
    Ref<DrivableVehicle> Reciever;

private:
    void OnContactEnter(const Contact& collision) override;
};

/// The root of every vehicle in the world. It owns the body and knows its points, takes and releases its driver, and
/// borrows a driving controller from the pool for the time of a drive. Parked, it rests on its substrate collider with
/// the low-detail body shown; driven, it stands on its wheels.
class DrivableVehicle : public Component, public IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< Metres a second.
    static constexpr float MagicConstant = 0.083f;
    static constexpr float BrakeTorqueOnStart = 10;  ///< Newton metres that hold a parked vehicle.
    static constexpr float relativeSpeedForStrongHit = 30;

    bool CanNotDestroyOutOfActiveSector = false;
    bool DoWatchAdToPlay = false;
    Ref<SceneObject> particles;
    bool playNearSound = false;
    bool DebugLog = false;
    Ref<SceneObject> VehicleSubstrateColider;
    Ref<SceneObject> Wheels;
    Ref<const SceneObject> VehicleControllerPrefab;  ///< The driving controller's template.
    Ref<const VehicleSpecific> VehicleSpecificPrefab;
    Ref<VehicleSound> SoundsPrefab;
    Ref<SceneObject> SimpleModel;                          ///< Shown while nobody drives.
    std::vector<Ref<MeshRenderer>> BodyRenderers;          ///< Whose "#colored" material takes the chosen paint.
    std::vector<std::shared_ptr<Material>> BodyMaterials;  ///< The paints to choose from.
    bool Tuning = false;                                   ///< Repaint each time the vehicle is taken from its pool.
    bool OnGround = false;
    float Acceleration = 1;  ///< Factor on the car's pull.
    float MaxSpeed = 100;    ///< Kilometres an hour, before the player's stats.
    float DamagePerSpeed = 10;
    float SpeedForImpact = 7;
    bool DamagingFromCollision = true;
    VehiclePointsContainer VehiclePoints;
    Ref<Game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;  ///< Metres of water above the origin that count as deep.
    float ToSitPositionLerpTic = 0.15f;
    Ref<HitEntity> CurrentDriver;
    bool AnimateGetInOut = false;
    bool DeepInWater = false;
    Ref<Vehicle::DummyDriver> DummyDriver;  ///< The NPC seated at the wheel, if any.
    float ExitRightMinDistance = 1.5f;      ///< Metres of room needed beside a door.
    float ExitLeftMinDistance = 1.5f;
    float ExitUpMinDistance = 3;

    /// The vehicles that are switched on, in the order they woke.
    static const std::vector<Ref<DrivableVehicle>>& Active() { return active; }

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    virtual void ApplyStabilization(float /*force*/) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    /// The player's driver status hands its damage on here.
    virtual void OnDriverStatusDamageEvent(float /*damage*/, const Ref<HitEntity>& /*owner*/) {}
    /// Seats an NPC driver: the vehicle's driver becomes the NPC's driver health until the NPC goes back to its pool.
    virtual void SetDummyDriver(const Ref<Vehicle::DummyDriver>& driver);

    void Init() override;
    void DeInit() override;

    virtual bool IsAbleToEnter() const;
    /// True when the point is nearer the body's right side than its left.
    virtual bool PointOnTheLeft(Vec3 pointPosition) const;
    virtual void ConstraintsSetup(bool /*isin*/) {}
    /// Makes the player the driver: wheels on, a controller from the pool, the controls, camera and engine.
    virtual void Drive(Player& driver);
    virtual void SteerStabilization(float /*steer*/) {}
    /// The driver leaves; the controller finishes in its own time and the vehicle is parked again then.
    virtual void GetOut();
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    virtual void StopVehicle();
    virtual void OpenVehicleDoor(VehicleDoor /*door*/, bool /*isGettingIn*/) {}
    virtual void doorOpenRotation();
    virtual void doorClosedRotation();
    /// What a kind of vehicle adds to a hard contact.
    virtual void OnCollisionSpecific(const Contact& /*collision*/) {}
    /// Where a driver stands after getting out: the right door's point when `toLeft`, else the left door's.
    virtual Vec3 GetExitPosition(bool toLeft) const;
    /// Whether the door on the driver's side is blocked; fills `offset` with where the driver can get out instead.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const Transform& driver, Vec3& offset,
                                     bool horizontalCheckOnly = true) const;

    Ref<RigidBody> MainRigidbody() const;
    Ref<VehicleStatus> GetVehicleStatus() const;
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    /// Whether a hit on the vehicle may hurt whoever drives it.
    bool DriverIsVulnerable() const;
    /// Sends the lane AI back to its pool, when one drives the vehicle.
    void ReleaseLaneDriver();
    /// Back to its pool, or gone when it was placed in the scene.
    void DestroyVehicle();
    Ref<VehicleController> Controller() const { return controller; }
    /// Kilometres an hour along the body's forward axis; negative while reversing.
    float Speed() const;
    void ResetDriver() { CurrentDriver = nullptr; }
    void ApplyCenterOfMass(const Ref<Transform>& point);
    void CalculateInertiaTensor();
    /// With `Tuning`, gives each renderer's "#colored" material the chosen paint.
    void ChangeBodyColor(const std::vector<Ref<MeshRenderer>>& renderers);
    /// A contact that a child collider passed on, handled as the vehicle's own.
    void ReceiveContact(const Contact& collision) { OnContactEnter(collision); }
    /// Parked on the substrate (true) or standing on the wheels.
    void ChangeSubstrate(bool isSubstrate);
    std::vector<Ref<WheelCollider>> WheelColliders() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    /// A knock makes its sound; a hard one goes on to the kind's own reaction. Damage is the health's to take.
    void OnContactEnter(const Contact& collision) override;
    /// The knock's sound, by what was hit and how hard, and the controller's scratch sparks.
    void Effects(const Contact& collision);

    Routine CheckingIsOnWater();
    /// A seated NPC driver deep in water is thrown out as a ragdoll that does not get up.
    void DrowningDummyDriver();
    void DamageFromContact(const Contact& collision, float impact);
    /// At speed, whoever the bodywork is about to meet in the coming physics step is struck now.
    void StrikeAhead();
    void VerySlowUpdate();
    void ReturnController();

    Ref<VehicleSource> vehicleSource;
    Ref<BoxCollider> boxSource;
    Ref<NavObstacle> obstacle;
    SlowUpdateProc verySlowUpdateProc;
    float waterDepth = -1000;  ///< World height of the water surface the sensor last saw.
    float hitTimer = 1;        ///< Seconds, counted down twice as fast, before a light prop sounds again.
    int bodyMaterialIndex = 0;
    Ref<VehicleController> controller;
    Ref<VehicleController> oldController;

private:
    static inline std::vector<Ref<DrivableVehicle>> active;
    mutable Ref<RigidBody> mainRigidbody;
    mutable Ref<VehicleStatus> vehStatus;
    std::vector<Ref<BoxCollider>> bodywork;  ///< The solid boxes of the body, found at creation.
};

}  // namespace Game::Vehicle
