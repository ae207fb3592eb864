#pragma once

#include <functional>

#include "game/Game.h"
#include "game/core/pools/IInitable.h"

namespace Game {
class HitEntity;
}
namespace Game::Enemy {
class BaseNPC;
}

namespace Game::Vehicle {

class DrivableVehicle;

/// The NPC at the wheel of a traffic or police car. While seated it is only a posed model in the driver's seat; when
/// it gets out it becomes a real NPC, who fights whoever made it leave. Driver templates carry one; the traffic
/// manager seats it in the car it spawns.
class DummyDriver : public Component, public IInitable {
public:
    Ref<const SceneObject> DriverModel;    ///< The posed model that sits in the seat.
    Ref<const SceneObject> DriverNPC;      ///< The NPC who takes the model's place when it leaves the car.
    bool DriverDead = false;               ///< Died in its seat.
    std::function<void()> DummyExitEvent;  ///< Called once after the driver got out.

    /// A seated model exists.
    bool HaveDriver() const { return bool(initedDriverModel); }

    /// Sits the model in the vehicle's driver's seat.
    void InitDriver(DrivableVehicle& vehicle);
    /// The seated model goes back to its pool.
    void DeInitDriver();
    /// Lets the driver out beside the door as an NPC with the combat controller. With a disturber, the NPC fights
    /// it. Does nothing unless the driver is seated, so that a driver never leaves twice. Answers the NPC who got out.
    Ref<Enemy::BaseNPC> InitOutOfVehicle(bool force, const Ref<HitEntity>& disturber, bool isReplaceOnRagdoll);

    void Init() override {}
    void DeInit() override;

private:
    void PlaceOutside(Enemy::BaseNPC& npc, bool force);

    Ref<SceneObject> initedDriverModel;
    Ref<DrivableVehicle> localDrivableVehicle;
    bool driverOnVehicle = false;
};

}  // namespace Game::Vehicle
