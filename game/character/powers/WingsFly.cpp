#include "game/character/powers/WingsFly.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/player/Player.h"
#include "game/core/Layers.h"

namespace Game {
namespace {

constexpr AnimatorKey FlyingHash{"Flying"}, SprintHash{"Sprint"}, IsFlyingHash{"IsFlying"};

}  // namespace

void WingsFly::OnFrame() {
    if (!MainAnimator || !WingsAnimator) return;
    WingsAnimator->SetBool(FlyingHash, MainAnimator->Bool(IsFlyingHash));
    WingsAnimator->SetBool(SprintHash, MainAnimator->Bool(SprintHash));
}

void RagdollWingsHelper::OnFirstFrame() {
    IniPos = GetTransform().LocalPosition();
    IniRot = GetTransform().LocalRotation();
}

void RagdollWingsHelper::OnAfterFrame() {
    GetTransform().SetLocalPosition(IniPos);
    GetTransform().SetLocalRotation(IniRot);
}

void Cloak::Settle() {
    angles.assign(Panels.size(), 0);
    speeds.assign(Panels.size(), 0);
    hasLast = false;
    for (const Ref<Transform>& panel : Panels) {
        if (panel) panel->SetLocalRotation(NoRotation);
    }
}

void Cloak::OnFrame() {
    const float dt = Time::Delta();
    if (dt <= 0 || Panels.empty()) return;
    const Transform& body = GetTransform();
    const Vec3 position = body.Position();
    const Vec3 velocity = hasLast ? (position - lastPosition) / dt : Vec3(0);
    lastPosition = position;
    hasLast = true;
    // The air from ahead lifts the cape backwards; falling lifts it up as well.
    const float wind = std::max(Dot(velocity, body.Forward()), 0.0f) + std::max(-velocity.y, 0.0f) * 0.5f;
    if (angles.size() != Panels.size()) Settle();
    for (std::size_t i = 0; i < Panels.size(); ++i) {
        const float share = 1.0f / float(i + 1);
        const float goal = std::min(wind * Drag * share, MaxLift * share);
        const float flutter = wind > 2 ? std::sin(Time::Now() * 9 + float(i)) * 2 * share : 0;
        speeds[i] += ((goal + flutter - angles[i]) * Stiffness - speeds[i] * Damping) * dt;
        angles[i] += speeds[i] * dt;
        if (Panels[i]) Panels[i]->SetLocalRotation(AngleAxis(angles[i], Axis::Right));
    }
}

void CloakResetter::OnEnable() {
    if (!cloak) cloak = Find<Game::Cloak>();
    if (cloak) cloak->SetEnabled(false);
    framesToWait = Frames;
    reseted = false;
}

void CloakResetter::OnFrame() {
    if (reseted) return;
    --framesToWait;
    if (framesToWait > 0) return;
    if (cloak) cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

void DontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    // The player's body itself, not one of the sensors he carries, which reach a little beyond it.
    if (!other.GetObject().HasTag(Tags::Player) || other.IsTrigger()) return;
    // A bone of his ragdoll thrown in here is left to the ragdoll.
    const Ref<Player> player = other.FindInParents<Player>();
    if (!player) return;
    Transform& mover = player->GetTransform();
    Vec3 point = mover.Position();
    std::optional<Vec3> landing;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const float angle = Random().Range(0.0f, 2 * Pi);
        point += Vec3(std::cos(angle), 0, std::sin(angle)) * float(Random().Range(5, 10));
        const auto hit = Physics::Raycast(point + Axis::Up * 10.0f, Axis::Down);
        // A ray that finds nothing at all, over the sea's edge or off the map, gives no place to stand.
        if (!hit) continue;
        landing = hit->Point;
        if (hit->Collider->GetObject().Layer() == Layer::Terrain && RoomToStand(*landing, mover)) break;
    }
    if (!landing) return;
    mover.SetPosition(*landing + Axis::Up);
    if (const Ref<RigidBody> body = player->Find<RigidBody>()) body->SetPosition(mover.Position());
}

// A ray from ten metres up starts inside a taller building and passes through it to the ground within: the street
// found there is no way out.
bool DontGoTrowBuilding::RoomToStand(Vec3 ground, const Transform& body) {
    for (const Ref<Collider>& near : Physics::OverlapSphere(ground + Axis::Up * StandingHeight, StandingRadius)) {
        if (near && !near->IsTrigger() && !near->GetTransform().IsWithin(body)) return false;
    }
    return true;
}

}  // namespace Game
