#include "game/npc/ragdoll/RagdollDrowning.h"

#include "engine/physics/RigidBody.h"

namespace Game::Enemy {

void RagdollDrowning::Init(Transform& hipsTransform, float waterHeight) {
    hips = hipsTransform;
    surface = waterHeight;
}

void RagdollDrowning::OnPhysicsStep() {
    if (!hips) return;
    const Ref<RigidBody> body = hips->Find<RigidBody>();
    const float depth = surface - FloatDepth - hips->Position().y;
    if (body && depth > 0) body->AddForce(Vec3(0, Buoyancy * depth, 0), ForceMode::Acceleration);
}

}  // namespace Game::Enemy
