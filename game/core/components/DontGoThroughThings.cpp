#include "game/core/components/DontGoThroughThings.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Time.h"
#include "game/character/motor/AnimationController.h"

namespace Game {

namespace {
constexpr float CaughtSpeed = 5;  ///< Metres a second that a caught body keeps at most.
}

void DontGoThroughThings::OnFirstFrame() {
    myRigidbody = Find<RigidBody>();
    myCollider = Find<Collider>();
    controller = Find<AnimationController>();
    offset = {0, 1, 0};
    previousPosition = GetTransform().Position() + offset;
    if (myCollider) {
        const Vec3 half = myCollider->WorldBounds().HalfSize();
        minimumExtent = std::min({half.x, half.y, half.z});
    }
    partialExtent = minimumExtent * (1 - skinWidth);
    previousTime = Time::Now();
}

// Only a character in the air can move far enough in one step to pass through something; a long hitch is left alone,
// since the line it would check no longer matches the way the body went.
void DontGoThroughThings::OnPhysicsStep() {
    if (!myRigidbody) return;
    const bool grounded = controller && controller->AnimOnGround;
    if (!grounded && Time::Now() - previousTime < minDeltaTime) {
        const Vec3 movement = myRigidbody->Position() + offset - previousPosition;
        const float length = Length(movement);
        if (length > 0) {
            const std::optional<RaycastHit> hit =
                Physics::Raycast(previousPosition, movement / length, length, layerMask);
            if (hit && !hit->Collider) return;
            // A trigger the body flew through is told of it, as if the body had stayed in it for a step.
            if (hit && hit->Collider->IsTrigger() && myCollider)
                Hooks::SendTrigger(hit->Collider->GetObject(), Hooks::Touch::Enter, *myCollider);
            else if (hit && !hit->Collider->IsTrigger())
                Catch(hit->Point, movement / length);
        }
    }
    previousTime = Time::Now();
    previousPosition = myRigidbody->Position() + offset;
}

void DontGoThroughThings::Catch(Vec3 hitPoint, Vec3 direction) {
    myRigidbody->SetPosition(hitPoint - direction * partialExtent);
    const Vec3 velocity = myRigidbody->Velocity();
    if (Length(velocity) > CaughtSpeed) myRigidbody->SetVelocity(Normalized(velocity) * CaughtSpeed);
}

}  // namespace Game
