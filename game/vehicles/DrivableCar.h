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
    Ref<Transform> LeftDoor, RightDoor;  ///< Each at its front hinge; found by name when not set.
    float DoorOpenAngle = 65;            ///< Degrees about the hinge's local y, positive for the left door.
    float DoorTime = 1;                  ///< Seconds from a door opening to its shutting again.

    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    void CheckLocationOnGround() override;
    /// Rolls the body against the difference in compression of its wheels, about the reference point.
    void ApplyStabilization(float force) override;
    bool IsAbleToEnter() const override;
    /// Swings the door open and shut for somebody getting in or out; nobody else gets in meanwhile.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    Routine SwingDoor(Ref<Transform> door, Quat closed, float openAngle);

    Ref<SteeringWheels> steeringWheels;
    std::vector<Ref<WheelCollider>> wheels;
    bool whileDoorOpenLock = false;
    Quat doorClosed[2] = {NoRotation, NoRotation};  ///< Local rotations of the shut doors.
    RoutineId doorSwing{};
};

}  // namespace Game::Vehicle
