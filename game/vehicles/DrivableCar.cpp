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
        if (!wheel->GetObject().IsActive() || wheel->SuspensionDistance <= 0) continue;
        const Vec3 top = wheel->GetTransform().Position();
        const float compression = Length(wheel->WorldPosition() - top) / wheel->SuspensionDistance;
        sum += compression * Dot(reference - top, right);
    }
    body->AddRelativeTorque(Axis::Forward * sum * force);
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag(Tags::Booster)) return;
    if (const Ref<RigidBody> body = MainRigidbody()) body->SetVelocity(GetTransform().Forward() * BoosterSpeed);
}

}  // namespace Game::Vehicle
