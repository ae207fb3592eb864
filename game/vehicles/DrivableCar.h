#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

class SteeringWheels;

/// A car: it stands on its wheels when any of them touches the ground, is held upright by an anti-roll torque, and
/// refuses a driver while deep in water. A "Booster" pad flings it forward.
class DrivableCar : public DrivableVehicle {
public:
    static constexpr float BoosterSpeed = 40;  ///< Metres a second.

    bool HasEnterAnim = true;
    bool HasExitAnim = true;

    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    void CheckLocationOnGround() override;
    /// Rolls the body against the difference in compression of its wheels, about the reference point.
    void ApplyStabilization(float force) override;
    bool IsAbleToEnter() const override;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SteeringWheels> steeringWheels;
    std::vector<Ref<WheelCollider>> wheels;
    bool whileDoorOpenLock = false;
};

}  // namespace Game::Vehicle
