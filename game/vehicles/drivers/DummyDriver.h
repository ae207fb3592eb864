#pragma once

#include <functional>

#include "game/Game.h"
#include "game/core/pools/IInitable.h"

namespace Game {
class HitEntity;
}

namespace Game::Enemy {
class DriverStatus;
class HumanoidStatusNPC;
class BaseNPC;
}  // namespace Game::Enemy

namespace Game::Vehicle {

class DrivableVehicle;

/// The NPC at the wheel of a traffic or police car. While it sits it is only a posed model and a driver health; it
/// becomes a real person when it gets out on its feet, is thrown out as a ragdoll, or dies in its seat and stays there
/// until the car goes back to its pool.
class DummyDriver final : public Component, public IInitable {
public:
    using DummyEvent = std::function<void()>;

    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< Seconds a dead driver takes to slide out.
    static constexpr float GetOutAlarmRange = 20;
    static constexpr float DropForce = 20000;  ///< Newtons on the hips of a driver thrown out.

    Ref<const SceneObject> DriverModel;            ///< Seated in the car.
    Ref<const SceneObject> DriverNPC;              ///< Stands in for the model once the driver leaves.
    Ref<const SceneObject> DriverVehStatusPrefab;  ///< Carries the driver health.
    float forceGetOutAnimationLength = 3;          ///< Seconds.
    float getOutAnimationLength = 2.8f;            ///< Seconds.
    bool DriverDead = false;
    Ref<Enemy::DriverStatus> DriverStatus;
    DummyEvent DummyExitEvent;  ///< Called once after the driver got out, then cleared.

    bool HaveDriver() const { return bool(initedDriverModel); }
    Ref<Enemy::HumanoidStatusNPC> InitedStatusNPC() const { return initedStatusNpc; }
    Ref<SceneObject> SeatedModel() const { return initedDriverModel; }
    bool IsOnVehicle() const { return driverOnVehicle; }

    void Init() override {}
    void DeInit() override;

    /// Seats a driver in `vehicle` and gives the vehicle the driver's health.
    void InitDriver(DrivableVehicle& vehicle);
    void DeInitDriver();
    /// The lane driver lets go of the car.
    void DeInitTrafficDriver();
    /// Killed in the seat: the model slumps, a police crew gets out, the car stops.
    void DriverDie();
    /// The driver gets out on foot, dragged out when `force`; a `disturber` is whom it then fights. Answers the
    /// person climbing out, or none when the driver was no longer seated, so that a driver never leaves twice.
    Ref<Enemy::BaseNPC> InitOutOfVehicle(bool force, const Ref<HitEntity>& disturber, bool isReplaceOnRagdoll);
    /// The driver is thrown out of the seat as a ragdoll along `direction`.
    void DropRagdoll(const Ref<HitEntity>& disturber, Vec3 direction, bool canWakeUp, bool isOnWater, float waterHight);
    /// Gives `model` the local pose of `ideal`, and its same-named children those of ideal's children.
    static void CopyTransformRecurse(const Transform& ideal, SceneObject& model);

private:
    void OnDisable() override;
    Routine GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    Enemy::BaseNPC& TakeNpc();
    void HoldInSeat(Enemy::BaseNPC& npc, bool held);
    void ReleaseExitingNpc();
    void Leave();
    Ref<Transform> ExitPoint(int index) const;
    void Pose(const Ref<Transform>& ideal, bool dead);

    Ref<Transform> driverIdeal;
    Ref<SceneObject> initedDriverModel;
    Ref<SceneObject> driverStatusGO;
    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<Enemy::HumanoidStatusNPC> initedStatusNpc;
    Ref<Enemy::BaseNPC> exitingNpc;  ///< Held in the car while it climbs out.
    bool driverOnVehicle = false;
};

}  // namespace Game::Vehicle
