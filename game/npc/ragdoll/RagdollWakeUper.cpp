#include "game/npc/ragdoll/RagdollWakeUper.h"

#include "engine/physics/RigidBody.h"
#include "game/character/CameraLink.h"
#include "game/character/body/Human.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"

namespace Game::Enemy {

void RagdollWakeUper::Init(SceneObject& body, float maxHp, float currentHp, const Game::Defence& defence,
                           Factions::Faction faction) {
    origin = body;
    MaxHp = maxHp;
    CurrentHp = currentHp;
    Defence = defence;
    Faction = faction;
    state = RagdollState::Ragdolled;
    canWakeUp = true;
    lyingSince = Time::Now();
}

// A ragdoll whose body died stays down, and the player's camera turns to the dead view.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool /*callOnDieEvent*/, bool instantly) {
    if (state != RagdollState::Ragdolled) return;
    canWakeUp = false;
    if (!mainObjectDead && instantly) WakeUp();
    if (mainObjectDead && origin && origin->Find<Player>()) CameraLink::SetDeadMode();
}

void RagdollWakeUper::OnPhysicsStep() {
    if (state != RagdollState::Ragdolled || !canWakeUp || !origin) return;
    if (Time::Now() - lyingSince < WakeUpDelay) return;
    const Ref<RigidBody> hipsBody = FindInParents<RigidBody>();
    if (hipsBody && Length(hipsBody->Velocity()) > StillSpeed) return;
    WakeUp();
}

// The body stands where the hips lie, facing the way they face, and takes back the camera.
void RagdollWakeUper::WakeUp() {
    state = RagdollState::Animated;
    if (!origin) return;
    SceneObject& body = *origin;
    const Transform& hipsPose = GetTransform();
    const Vec3 facing = Flat(hipsPose.Parent() ? hipsPose.Parent()->Forward() : hipsPose.Forward());
    body.GetTransform().SetPosition(hipsPose.Position() - Vec3(0, 1, 0) * 0.9f);
    if (LengthSquared(facing) > 1e-6f) body.GetTransform().SetForward(Normalized(facing));
    const Ref<Human> human = body.Find<Human>();
    if (human) {
        human->Health.Current = CurrentHp;
        human->ClearCurrentRagdoll();
    }
    body.SetActive(true);
    if (body.Find<Player>()) {
        CameraLink::ResetCameraMode();
        CameraLink::SetCameraTarget(body.GetTransform());
        if (const Ref<AnimationController> motor = human ? human->Motor() : nullptr) motor->ResetCollisionNormal();
    }
}

}  // namespace Game::Enemy
