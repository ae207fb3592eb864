#include "game/character/powers/WingsFly.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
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
    if (!other.GetObject().HasTag(Tags::Player)) return;
    const Ref<RigidBody> body = other.FindInParents<RigidBody>();
    Transform& mover = body ? body->GetTransform() : other.GetTransform();
    Vec3 point = mover.Position();
    std::optional<Vec3> landing;
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        const float angle = Random().Range(0.0f, 2 * Pi);
        point += Vec3(std::cos(angle), 0, std::sin(angle)) * float(Random().Range(5, 10));
        const auto hit = Physics::Raycast(point + Axis::Up * 10.0f, Axis::Down);
        // A ray that finds nothing at all, over the sea's edge or off the map, gives no place to stand.
        if (!hit) continue;
        landing = hit->Point;
        if (hit->Collider->GetObject().Layer() == Layer::Terrain) break;
    }
    if (landing) mover.SetPosition(*landing + Axis::Up);
}

}  // namespace Game
