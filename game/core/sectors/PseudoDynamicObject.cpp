/*
 * Keeps a prop static until a hard enough hit or a call to ReplaceOnDynamic gives it a rigid body,
 * and puts it back when its object is switched off. OnCreate records the pose that BecomeStatic
 * restores; in between, alreadyDynamic blocks further hits and ownRigidbody marks the body the
 * prop added itself, the one it may push, slow and destroy.
 */
#include "game/core/sectors/PseudoDynamicObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"

namespace Game {

void PseudoDynamicObject::OnCreate() {
    initialPosition = GetTransform().Position();
    initialRotation = GetTransform().Rotation();
}

// The hitting body keeps its speed, as if the prop had been no obstacle.
void PseudoDynamicObject::OnContactEnter(const Contact& contact) {
    if (alreadyDynamic || !contact.Other) return;
    const Ref<RigidBody> hitter = contact.Other->AttachedBody();
    if (!hitter) return;
    const float impulse = Length(contact.Impulse);
    if (IsDebug && EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("PDO collision impule = {}", impulse);
    if (impulse < StayImpulse) return;
    hitter->SetVelocity(contact.RelativeVelocity);
    ReplaceOnDynamic(Vec3(0), Vec3(0));
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 torque) {
    if (isAnimated) SetAnimated(false);
    // A later call while dynamic skips the set-up and just adds its force and torque to the own
    // body.
    if (!alreadyDynamic) {
        alreadyDynamic = true;
        if (Find<RigidBody>()) return;  // A body placed by someone else is not ours to add, push or remove.
        ownRigidbody = GetObject().Add<RigidBody>();
        ownRigidbody->SetMass(static_cast<float>(BodyMass));
        StartRoutine(ClampSpeed());
    }
    if (!ownRigidbody) return;
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(torque, ForceMode::Impulse);
}

// Caps the speed only for the first RigidbodyClampSpeedPeriod seconds. Direction is kept: with a
// MaxVelocity of 10, a velocity of (0, 0, 25) becomes (0, 0, 10).
Routine PseudoDynamicObject::ClampSpeed() {
    float remaining = RigidbodyClampSpeedPeriod;
    while (remaining > 0) {
        co_await EndOfFrame();
        remaining -= Time::Delta();
        if (alreadyDynamic && ownRigidbody && Length(ownRigidbody->Velocity()) > MaxVelocity) {
            ownRigidbody->SetVelocity(Normalized(ownRigidbody->Velocity()) * MaxVelocity);
        }
    }
}

// Only switching the object off resets the prop: a disabled component alone changes nothing.
void PseudoDynamicObject::OnDisable() {
    if (!GetObject().IsActive() && ownRigidbody) BecomeStatic();
}

// The body must be gone before the next ReplaceOnDynamic, whose Find would take it for someone
// else's. Stopping the routines ends a ClampSpeed still counting down, which could otherwise run
// on beside the next one.
void PseudoDynamicObject::BecomeStatic() {
    DestroyNow(ownRigidbody);
    ownRigidbody = nullptr;
    alreadyDynamic = false;
    GetTransform().SetPose(initialPosition, initialRotation);
    if (isAnimated) SetAnimated(true);
    StopRoutines();
}

void PseudoDynamicObject::SetAnimated(bool on) {
    if (const Ref<Animator> animator = Find<Animator>()) animator->SetEnabled(on);
}

}  // namespace Game
