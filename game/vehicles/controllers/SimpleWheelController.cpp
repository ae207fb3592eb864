/*
 * Ties a wheel collider to its tyre model through two hooks that meet only in the collider. The
 * physics step moves the collider's radius between the value read at creation and one and a half
 * times that. The after-frame hook poses the tyre from the collider's travel, steer and spin. Both
 * do nothing without a collider, or while its body is absent or kinematic.
 */
#include "game/vehicles/controllers/SimpleWheelController.h"

#include <algorithm>

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace Game::Vehicle {

void SimpleWheelController::OnCreate() {
    if (!Wheel) Wheel = GetObject().Find<Engine::WheelCollider>();
    if (!WheelModel && !GetTransform().Children().empty()) WheelModel = GetTransform().Children().front();
    startWheelRadius = Wheel ? Wheel->Radius : 0;
    maxWheelRadius = MaxRadiusFactor * startWheelRadius;
    radiusTimer = 0;
}

void SimpleWheelController::ResetWheelCollider() {
    if (Wheel) Wheel->Radius = startWheelRadius;
}

void SimpleWheelController::OnPhysicsStep() {
    if (!Wheel) return;
    // A kinematic body's wheels touch nothing: they would only grow.
    const Ref<Engine::RigidBody> body = Wheel->AttachedBody();
    if (!body || body->IsKinematic()) return;
    const float dt = Time::Delta();
    radiusTimer += dt;
    if (radiusTimer < RadiusCheckPeriod) return;
    radiusTimer = 0;
    // The timer only spaces the checks; each change is one physics step's worth. With 0.02 s steps
    // and a start radius of 0.4, an airborne wheel gains 0.02 per check up to 0.6, and a grounded
    // one loses 0.04, clamped at 0.4.
    if (Wheel->IsGrounded()) {
        if (Wheel->Radius > startWheelRadius) Wheel->Radius = std::max(startWheelRadius, Wheel->Radius - 2 * dt);
    } else if (Wheel->Radius < maxWheelRadius) {
        Wheel->Radius = std::min(maxWheelRadius, Wheel->Radius + dt);
    }
}

void SimpleWheelController::OnAfterFrame() {
    if (!Wheel || !WheelModel) return;
    const Ref<Engine::RigidBody> body = Wheel->AttachedBody();
    if (!body || body->IsKinematic()) return;
    Transform& tyre = *WheelModel;
    if (tyre.Parent() == &GetTransform()) {
        // In the wheel object's own frame, which the drawn body carries between physics steps, so the tyre never
        // lags behind the car.
        tyre.SetLocalPosition(-Axis::Up * Wheel->SuspensionTravel());
        tyre.SetLocalRotation(AngleAxis(Wheel->SteerAngle, Axis::Up) *
                              AngleAxis(Degrees(Wheel->SpinAngle()), Axis::Right));
    } else {
        tyre.SetPosition(Wheel->WorldPosition());
        tyre.SetRotation(Wheel->WorldRotation());
    }
    // This comes after both branches so that it overrides their x and z, while the height still
    // follows the suspension.
    if (IsBikeWheel && WheelPoint) {
        const Vec3 point = WheelPoint->Position();
        const Vec3 pose = tyre.Position();
        tyre.SetPosition({point.x, pose.y, point.z});
    }
}

}  // namespace Game::Vehicle
