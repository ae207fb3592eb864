#include "content/vehicles/WheelTyre.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Content::Vehicles {

void WheelTyre::OnAfterFrame() {
    const Ref<Engine::WheelCollider> wheel = GetObject().Find<Engine::WheelCollider>();
    if (!wheel || GetTransform().Children().empty()) return;
    const Ref<Engine::RigidBody> body = wheel->AttachedBody();
    if (!body || body->IsKinematic()) return;
    // In the wheel object's own frame, which the drawn body carries between physics steps, so the tyre never lags
    // behind the car.
    Transform& tyre = *GetTransform().Children().front();
    tyre.SetLocalPosition(-Axis::Up * wheel->SuspensionTravel());
    tyre.SetLocalRotation(AngleAxis(wheel->SteerAngle, Axis::Up) * AngleAxis(Degrees(wheel->SpinAngle()), Axis::Right));
}

}  // namespace Content::Vehicles
