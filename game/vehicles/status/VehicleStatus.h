#pragma once

#include <vector>

#include "game/character/damage/HitEntity.h"

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
}  // namespace Engine

namespace Game {
class IgnoreCollision;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// The health of a vehicle, on a child of its root, so that weapons, blasts and knocks all hurt it as they hurt a
/// person. Smoke thickens as it falls; at the last stage the engine stops and the fire eats the rest. At zero the
/// driver dies, a burnt wreck is flung up in its place, the vehicle explodes and goes back to its pool.
class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None = 0, Low = 1, Medium = 2, Critical = 3 };

    /// The smoke shown at one state.
    struct Smoke {
        Vehicle::VehicleStatus::SmokeState SmokeState = SmokeState::None;
        Ref<const SceneObject> SmokeParticle;
    };

    static constexpr float DeadVelocity = 250000;     ///< Newtons that fling the wreck up.
    static constexpr float CorpseVelocityPower = 10;  ///< Metres a second that throw a dead rider aside.
    static constexpr float BurnDamage = 10;           ///< Health a second that a fire eats.
    static constexpr float ReappearDelay = 15;        ///< Seconds before a vehicle placed in the scene comes back.

    bool IsArmored = false;  ///< Whoever drives cannot be hurt through the vehicle.
    std::vector<Ref<Collider>> AdditionalColliders;
    Ref<const SceneObject> DestroyReplace;  ///< The wreck.
    Vec3 DestroyOffset;                     ///< Where the wreck stands, relative to the root.
    Ref<SceneObject> SmokePoint;            ///< Where smoke rises; without it none shows.
    std::vector<Smoke> CarSmokes;
    Ref<const SceneObject> Explosion;
    float ReplacementDestroyTime = 5;  ///< Seconds the wreck lies before it goes back to its pool.

    /// Health as a share of the maximum, rounded to a tenth, ties to even.
    float HealthProcent() const;
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurning() const { return burned; }
    Ref<SceneObject> DestroyedObject() const { return destroyedObject; }
    Ref<DrivableVehicle> RootVehicle();

    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void SpecifficEffect(Vec3 hitPos) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;

    Ref<HitEntity> GetVehicleDriver();
    /// Whoever drives the vehicle that `part` belongs to; none off a vehicle or with nobody at the wheel.
    static Ref<HitEntity> DriverOf(const Collider& part);
    Ref<const SceneObject> GetCurrentSmoke(SmokeState state) const;
    /// The state of the first threshold below `share`; at zero or less the state stays as it is.
    SmokeState CalculateSmokeState(float share) const;
    void UpdateSmokeState();
    /// Sets the vehicle on fire: the engine stops and the fire eats the health, a blow a second.
    void IgniteCar();
    /// Heals the vehicle and puts a fire out.
    void Repair(float amount);
    void WorsenRelations();
    /// The camera looks through the body while somebody drives it.
    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    /// A vehicle placed in the scene comes back where it stood, whole.
    void EnableParentRoot();

protected:
    void OnFirstFrame() override;
    void OnEnable() override;

private:
    struct SmokeRate {
        float Share;
        SmokeState State;
    };
    static constexpr SmokeRate SmokeRates[] = {
        {0.75f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.25f, SmokeState::Medium}, {0, SmokeState::Critical}};

    void OnDieAction(bool notDie);
    void ThrowWreck(const Transform& root);
    void SetOffExplosion(const Transform& root);
    void DeInitOnExplosion();
    void ThrowOutDeadRider(SceneObject& root);
    void OnRootReturned();
    Routine Burning();
    bool IsPlayersVehicle() const;

    Ref<DrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    Ref<SceneObject> rootObject;
    Ref<SceneObject> destroyedObject;
    Ref<SceneObject> currentSmoke;
    std::vector<Ref<ParticleSystem>> currentSmokeParticleSystems;
    bool burned = false;
    std::vector<Ref<IgnoreCollision>> ignoreCollisionsInstance;
    RoutineId burning{};
};

/// The burnt shell left by an exploded car: its wheels fly off, and are back on before it goes back to its pool.
class DestroyedCar final : public Component {
public:
    std::vector<Ref<RigidBody>> LeftWheels, RightWheels;
    float WheelPushStrength = 10;  ///< Newton seconds that throw each wheel aside.

    void Init();
    void DeInitWithDelay(float delay);

private:
    struct StartedTranform {
        Ref<SceneObject> Object;
        Ref<Transform> Parent;  ///< Where on the shell the wheel hung.
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    Routine ReturnLater(float delay);
    void Refit();

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace Game::Vehicle
