/*
 * Adds to the vehicle what a car has: wheels, two doors and an anti-roll torque. `OnCreate`
 * gathers the wheels and the shut rotations of the doors, on which the later calls rest. A door
 * swing runs as a routine and bars entry through `whileDoorOpenLock` until its midpoint.
 * `ApplyStabilization` acts on the `OnGround` that `CheckLocationOnGround` last set.
 */
#include "game/vehicles/DrivableCar.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "game/core/Layers.h"
#include "game/vehicles/specific/VehicleSpecific.h"

namespace Game::Vehicle {

void DrivableCar::OnCreate() {
    DrivableVehicle::OnCreate();
    steeringWheels = FindInChildren<SteeringWheels>(Inactive::Include);
    if (!steeringWheels) Log::Warning("Drivable car without steeringWheels");
    wheels = WheelColliders();
    if (wheels.empty()) Log::Error("Drivable car without wheels");
    if (!LeftDoor) LeftDoor = GetTransform().FindChild("LeftDoor");
    if (!RightDoor) RightDoor = GetTransform().FindChild("RightDoor");
    // Read while the doors are still as authored; every swing turns from these, so an interrupted
    // one adds no error to the next.
    if (LeftDoor) doorClosed[0] = LeftDoor->LocalRotation();
    if (RightDoor) doorClosed[1] = RightDoor->LocalRotation();
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool /*isGettingIn*/) {
    const int index = static_cast<int>(door);
    if (index < 0 || index > 1 || !GetObject().IsActive()) return;
    const Ref<Transform> leaf = index == 0 ? LeftDoor : RightDoor;
    if (!leaf) return;
    // A stopped swing leaves its door ajar, so both doors are set shut before the new one starts.
    // The new swing also takes over the lock, which the stopped one can no longer lift.
    if (IsRoutineRunning(doorSwing)) StopRoutine(doorSwing);
    if (LeftDoor) LeftDoor->SetLocalRotation(doorClosed[0]);
    if (RightDoor) RightDoor->SetLocalRotation(doorClosed[1]);
    doorSwing = StartRoutine(SwingDoor(leaf, doorClosed[index], index == 0 ? DoorOpenAngle : -DoorOpenAngle));
}

// Open fast, hold while the body passes, shut; the lock lifts halfway, as the body is through the door by then.
Routine DrivableCar::SwingDoor(Ref<Transform> door, Quat closed, float openAngle) {
    whileDoorOpenLock = true;
    // With `DoorTime` 1 the door opens in 0.3 s, holds 0.2, lifts the lock at 0.5, holds 0.2 more
    // and shuts in 0.3.
    const float swing = DoorTime * 0.3f;
    const auto turn = [&](float share) {
        if (door) door->SetLocalRotation(closed * AngleAxis(openAngle * SmoothStep(0, 1, share), Axis::Up));
    };
    for (float t = 0; t < swing; t += Time::Delta()) {
        turn(t / swing);
        co_await NextFrame();
    }
    // The loop stops short of the full share, so the end position is set outright.
    turn(1);
    co_await Seconds(DoorTime * 0.5f - swing);
    whileDoorOpenLock = false;
    co_await Seconds(DoorTime * 0.5f - swing);
    for (float t = 0; t < swing; t += Time::Delta()) {
        turn(1 - t / swing);
        co_await NextFrame();
    }
    turn(0);
}

void DrivableCar::CheckLocationOnGround() {
    OnGround = std::any_of(wheels.begin(), wheels.end(), [](const Ref<WheelCollider>& w) { return w->IsGrounded(); });
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Ref<RigidBody> body = MainRigidbody();
    if (!body) return;
    const Vec3 reference =
        VehiclePoints.CenterOfMass ? VehiclePoints.CenterOfMass->Position() : body->GetTransform().Position();
    const Vec3 right = body->GetTransform().Right();
    float sum = 0;
    for (const Ref<WheelCollider>& wheel : wheels) {
        // An inactive wheel has no say, and one without suspension travel would divide by zero.
        if (!wheel->GetObject().IsActive() || wheel->SuspensionDistance <= 0) continue;
        const Vec3 top = wheel->GetTransform().Position();
        const float compression = Length(wheel->WorldPosition() - top) / wheel->SuspensionDistance;
        // Wheels 0.8 m left and right of the reference count with opposite signs: shares of 0.6
        // and 0.4 leave 0.48 - 0.32 = 0.16, while equal shares cancel and give no torque.
        sum += compression * Dot(reference - top, right);
    }
    body->AddRelativeTorque(Axis::Forward * sum * force);
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag(Tags::Booster)) return;
    // Replaces the velocity and adds nothing to it, so the car leaves at `BoosterSpeed` however
    // fast it came.
    if (const Ref<RigidBody> body = MainRigidbody()) body->SetVelocity(GetTransform().Forward() * BoosterSpeed);
}

}  // namespace Game::Vehicle
