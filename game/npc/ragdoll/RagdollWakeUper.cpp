#include "game/npc/ragdoll/RagdollWakeUper.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CameraLink.h"
#include "game/character/body/Human.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/GetUpBlend.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"

namespace Game::Enemy {

void RagdollWakeUper::Init(SceneObject& body, float maxHp, float currentHp, const Game::Defence& defence,
                           Factions::Faction faction) {
    origin = body;
    MaxHp = maxHp;
    CurrentHp = currentHp;
    Defence = defence;
    Faction = faction;
    state = RagdollState::Ragdolled;
    knockdownTime = Time::Now();
    if (SceneObject* ragdoll = Ragdoll()) {
        if (const Ref<RagdollStatus> status = ragdoll->Find<RagdollStatus>()) {
            status->wakeUper = this;
            status->Init(maxHp, currentHp, defence, *ragdoll, faction);
            status->CheckWakeUpAbility();
        }
    }
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    if (!origin) return;
    if (!wakeUp) {
        if (state != RagdollState::Animated) return;
        state = RagdollState::Ragdolled;
        SceneObject* ragdoll = Ragdoll();
        if (const Ref<RagdollStatus> status = ragdoll ? ragdoll->Find<RagdollStatus>() : nullptr) {
            status->CheckWakeUpAbility();
        }
        return;
    }
    if (state != RagdollState::Ragdolled) return;
    rdEndTime = Time::Now();
    state = RagdollState::BlendToAnim;
    // The hips' forward is the belly's side.
    const Ref<Transform> hips = GetTransform().Parent();
    const bool onBack = (hips ? hips->Forward() : GetTransform().Forward()).y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    knockdownTime = Time::Now();
    if (const Ref<HumanoidStatusNPC> npc = origin->Find<HumanoidStatusNPC>()) {
        StandNpcUp(*npc, onBack);
    } else {
        WakeUp(onBack);
    }
}

void RagdollWakeUper::TryWakeup() {
    if (!IsPlayer() || Time::Now() - knockdownTime <= StuckTime) return;
    SceneObject* ragdoll = Ragdoll();
    const Ref<RagdollStatus> status = ragdoll ? ragdoll->Find<RagdollStatus>() : nullptr;
    const Vec3 centre = status ? status->BodyPosition() : GetTransform().Position();
    const LayerMask heavy{Layer::BigDynamic};
    std::vector<Ref<RigidBody>> pushed;
    for (const Ref<Collider>& collider : Physics::OverlapSphere(centre, StuckBlastRadius, heavy)) {
        if (!collider) continue;
        Ref<RigidBody> body = collider->Find<RigidBody>();
        if (!body) body = collider->FindInParents<RigidBody>();
        if (!body || std::ranges::find(pushed, body) != pushed.end()) continue;
        pushed.push_back(body);
        body->AddExplosionForce(StuckBlastForce, centre, StuckBlastRadius);
    }
    if (status) status->OnHit(DamageType::Instant, nullptr, StuckDamage, centre, Vec3(0), 0, true);
    if (Time::Now() - resistTime > StraightenEvery) {
        StraightenBones();
        resistTime = Time::Now();
    }
}

// Every bone with a body of its own turns half-way back to its rest pose, easing a limb out of what holds it.
void RagdollWakeUper::StraightenBones() {
    SceneObject* ragdoll = Ragdoll();
    if (!ragdoll) return;
    for (const Ref<RigidBody>& body : ragdoll->GetTransform().FindAllInChildren<RigidBody>()) {
        if (body->GetObject().Tag() == Tags::Untweakable) continue;
        Transform& bone = body->GetTransform();
        bone.SetLocalRotation(Slerp(bone.LocalRotation(), NoRotation, 0.5f));
    }
}

// The ragdoll is the tree this component hangs in: a pooled ragdoll is a root while it is in use.
SceneObject* RagdollWakeUper::Ragdoll() const {
    const Transform* node = &GetTransform();
    while (node->Parent()) node = node->Parent().Get();
    return node == &GetTransform() ? nullptr : &node->GetObject();
}

bool RagdollWakeUper::IsPlayer() const {
    return origin && origin->Find<Player>();
}

Ref<HitEntity> RagdollWakeUper::OriginHitEntity() const {
    return origin ? origin->Find<HitEntity>() : nullptr;
}

void RagdollWakeUper::OnHealthChange(float amount) {
    if (!origin) return;
    if (const Ref<Player> player = origin->Find<Player>()) {
        player->Health.Change(-amount);
    } else {
        SetRagdollWakeUpStatus(false);
    }
}

// The float stays with the ragdoll, corpse and all, until the ragdoll goes back to its pool.
void RagdollWakeUper::Drowning(float waterDepth) {
    if (!origin || !origin->Find<HumanoidStatusNPC>()) return;
    SetRagdollWakeUpStatus(false);
    const Ref<Transform> hips = GetTransform().Parent();
    const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr;
    SceneObject* ragdoll = Ragdoll();
    if (!body || !ragdoll) return;
    // A body that fell into the water already floats; a second float would lift its hips twice as hard.
    if (const Ref<RagdollDrowning> floating = ragdoll->FindInChildren<RagdollDrowning>(Inactive::Include)) {
        floating->Init(*body, waterDepth);
        return;
    }
    RagdollDrowning& floating = body->GetObject().Add<RagdollDrowning>();
    floating.Init(*body, waterDepth);
    const Ref<RagdollDrowning> kept = floating;
    PoolManager::Instance().AddBeforeReturnEvent(*ragdoll, [kept](SceneObject&) {
        if (kept) Destroy(kept);
    });
}

void RagdollWakeUper::SetupRagdollMark(SceneObject& hips) {
    hips.FindOrAdd<RagdollMark>();
}

// A ragdoll whose body died stays down, and the player's camera turns to the dead view.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    if (state != RagdollState::Ragdolled) return;
    if (const Ref<HumanoidStatusNPC> npc = origin ? origin->Find<HumanoidStatusNPC>() : nullptr) {
        if (mainObjectDead) {
            EndAsCorpse(*npc, callOnDieEvent);
        } else {
            StandNpcUp(*npc, GetTransform().Parent() && GetTransform().Parent()->Forward().y > 0);
        }
        return;
    }
    if (!mainObjectDead && instantly) WakeUp(std::nullopt);
    if (mainObjectDead && origin && origin->Find<Player>()) CameraLink::SetDeadMode();
}

// A dead NPC's ragdoll lies as a corpse for its destroy time, then goes back to its pool.
// A body that had not died yet dies now, when asked, and its death finds this ragdoll already ended.
void RagdollWakeUper::EndAsCorpse(HumanoidStatusNPC& npc, bool callOnDieEvent) {
    state = RagdollState::Animated;
    origin = nullptr;
    SceneObject* ragdoll = Ragdoll();
    if (ragdoll) {
        if (const Ref<RagdollStatus> status = ragdoll->Find<RagdollStatus>()) status->DeInit();
        SetupRagdollMark(GetTransform().Parent()->GetObject());
        if (npc.RagdollDestroyTime > 0) PoolManager::Instance().ReturnToPoolWithDelay(*ragdoll, npc.RagdollDestroyTime);
    }
    if (callOnDieEvent && !npc.Dead) npc.OnDieEventCaller();
    PoolManager::Instance().ReturnToPool(GetObject());
}

// A living NPC takes the ragdoll's place lying as it lay, on its back when the belly faces up, and gets up from
// there: its root stands under the hips with the head on the side that the get-up clip expects, and it keeps the
// health that the ragdoll kept.
void RagdollWakeUper::StandNpcUp(HumanoidStatusNPC& npc, bool onBack) {
    state = RagdollState::Animated;
    SceneObject& body = npc.GetObject();
    SceneObject* ragdoll = Ragdoll();
    LayUnderHips(body.GetTransform(), onBack);
    if (ragdoll) {
        if (const Ref<RagdollStatus> status = ragdoll->Find<RagdollStatus>()) {
            npc.Health.Current = status->Health.Current;
            status->DeInit();
        }
    }
    origin = nullptr;
    body.SetActive(true);
    npc.PlayGetUp(onBack, currentReplaceTime);
    const Ref<SceneObject> model = npc.BaseNPC ? npc.BaseNPC->RootModel : nullptr;
    const Ref<Animator> animator = npc.BaseNPC ? npc.BaseNPC->NPCAnimator : nullptr;
    if (ragdoll) BlendFrom(*ragdoll, model, animator);
    PoolManager::Instance().ReturnToPool(GetObject());
    if (ragdoll) PoolManager::Instance().ReturnToPool(*ragdoll);
}

// The body's root goes on the ground under the lying hips, facing the way that the get-up clip stands up: away from
// the head for a body on its back, towards it for one face down.
void RagdollWakeUper::LayUnderHips(Transform& body, bool onBack) const {
    const Transform& hipsPose = GetTransform();
    SceneObject* ragdoll = Ragdoll();
    const Ref<Transform> head = ragdoll ? ragdoll->GetTransform().FindDescendant("rig:Head") : nullptr;
    const Vec3 towardsHead = Flat(head ? head->Position() - hipsPose.Position() : hipsPose.Up());
    const Vec3 facing = onBack ? -towardsHead : towardsHead;
    const Vec3 hips = hipsPose.Position();
    const auto ground = Physics::Raycast(hips + Vec3(0, 0.2f, 0), Axis::Down, 3, RayLayerMask);
    body.SetPosition(ground ? ground->Point : WithY(hips, hips.y - 0.15f));
    if (LengthSquared(facing) > 1e-6f) body.SetForward(Normalized(facing));
}

// The body shows the ragdoll's pose and turns from it into its get-up clip, so nothing jumps at the switch.
void RagdollWakeUper::BlendFrom(const SceneObject& ragdoll, const Ref<SceneObject>& model,
                                const Ref<Animator>& animator) const {
    if (!model || !animator) return;
    model->FindOrAdd<GetUpBlend>().Begin(ragdoll.GetTransform(), model->GetTransform(), *animator, currentReplaceTime);
}

// A player who lay at rest takes his ragdoll's place lying as it lay and plays his get-up, heeding no orders until it
// ends; one stood up at once (`getUpFromBack` unset) stands where the hips lie, facing the way they face. Either way
// the body keeps what the blows on the ragdoll left of its health, and the camera, which followed the ragdoll, follows
// the body until it stands.
void RagdollWakeUper::WakeUp(std::optional<bool> getUpFromBack) {
    state = RagdollState::Animated;
    if (!origin) return;
    SceneObject& body = *origin;
    SceneObject* ragdoll = Ragdoll();
    if (getUpFromBack) {
        LayUnderHips(body.GetTransform(), *getUpFromBack);
    } else {
        const Transform& hipsPose = GetTransform();
        const Vec3 facing = Flat(hipsPose.Parent() ? hipsPose.Parent()->Forward() : hipsPose.Forward());
        body.GetTransform().SetPosition(hipsPose.Position() - Vec3(0, 1, 0) * 0.9f);
        if (LengthSquared(facing) > 1e-6f) body.GetTransform().SetForward(Normalized(facing));
    }
    const Ref<Human> human = body.Find<Human>();
    const Ref<RagdollStatus> lying = ragdoll ? ragdoll->Find<RagdollStatus>() : nullptr;
    if (human && lying) human->Health.Current = lying->Health.Current;
    origin = nullptr;
    body.SetActive(true);
    if (human && getUpFromBack) {
        human->PlayGetUp(*getUpFromBack, currentReplaceTime);
        const Ref<AnimationController> motor = human->Motor();
        if (ragdoll) BlendFrom(*ragdoll, human->rootModel, motor ? motor->MainAnimator : nullptr);
    }
    // Put away only now: the blend has taken the pose it lay in.
    if (human) human->ClearCurrentRagdoll();
    if (const Ref<Player> player = body.Find<Player>()) {
        if (getUpFromBack) {
            player->FollowGetUp();
        } else {
            player->TakeBackCamera();
        }
        if (const Ref<AnimationController> motor = player->Motor()) motor->ResetCollisionNormal();
        player->CheckReloadOnWakeUp();
    }
}

}  // namespace Game::Enemy
