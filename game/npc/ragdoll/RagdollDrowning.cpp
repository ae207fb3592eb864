/*
 * Floats a drowned ragdoll by steering its hips on each physics step, from Init until the
 * component is disabled or the body goes back to the pool. A step first settles whether the body
 * is still to be kept, then cancels gravity on the other limbs, drives the hips towards the water
 * line and limits their drift and spin.
 */
#include "game/npc/ragdoll/RagdollDrowning.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"

namespace Game::Enemy {

void RagdollDrowning::Init(RigidBody& hipsBody, float height) {
    waterHight = height;
    hips = hipsBody;
    hipsBody.SetVelocity(Vec3(0));
    isInit = true;
}

Transform& RagdollDrowning::Root() {
    Transform* root = &GetTransform();
    while (root->Parent()) root = root->Parent().Get();
    return *root;
}

void RagdollDrowning::OnPhysicsStep() {
    if (!isInit || !hips) return;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // The player's own body is never put away behind his back.
    const bool playersOwn = hips->GetObject().Tag() == Tags::Player;
    if (players && !playersOwn && !players->OnPlayerSignline(hips->GetTransform())) {
        // Cleared first, so that no later step returns the same object again before a new Init.
        isInit = false;
        PoolManager::Instance().ReturnToPool(Root().GetObject());
        return;
    }
    // The water carries the weight of the limbs, so that the lift under the hips holds the whole body afloat.
    for (const Ref<RigidBody>& limb : Root().FindAllInChildren<RigidBody>()) {
        if (limb != hips) limb->AddForce(-Physics::Gravity(), ForceMode::Acceleration);
    }
    RigidBody& body = *hips;
    const Vec3 at = body.GetTransform().Position();
    // The force changes sign at the water line: 0.1 below it lifts with 110 newtons, 0.1 above it
    // presses down with as much.
    body.AddForce(Vec3(0, Buoyancy * (waterHight - at.y), 0));
    Vec3 velocity = body.Velocity();
    velocity.x = std::clamp(velocity.x, -MaxHorizontalSpeed, MaxHorizontalSpeed);
    velocity.z = std::clamp(velocity.z, -MaxHorizontalSpeed, MaxHorizontalSpeed);
    body.SetVelocity(velocity);
    Vec3 spin = body.AngularVelocity();
    spin.y = 0;
    body.SetAngularVelocity(spin);
    // A step of 0.02 seconds closes 2 percent of the height gap; the clamp keeps a long step from
    // overshooting.
    const float share = std::clamp(Time::Delta(), 0.0f, 1.0f);
    body.SetPosition(glm::mix(at, Vec3(at.x, waterHight, at.z), share));
}

}  // namespace Game::Enemy
