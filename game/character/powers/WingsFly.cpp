#include "game/character/powers/WingsFly.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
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

void WingsFly::OnAfterFrame() {
    const bool out = std::ranges::any_of(
        Wings, [](const Ref<Transform>& wing) { return wing && wing->LocalScale().x > FoldedSize; });
    for (const Ref<MeshRenderer>& feathers : Feathers) {
        if (feathers && feathers->IsEnabled() != out) feathers->SetEnabled(out);
    }
}

void RagdollWingsHelper::OnFirstFrame() {
    IniPos = GetTransform().LocalPosition();
    IniRot = GetTransform().LocalRotation();
}

void RagdollWingsHelper::OnAfterFrame() {
    GetTransform().SetLocalPosition(IniPos);
    GetTransform().SetLocalRotation(IniRot);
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
