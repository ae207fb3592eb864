/*
 * Swaps a humanoid NPC for a ragdoll when it is knocked down or dies, and tracks the get-up
 * afterwards. Every swap ends in PutOnRagdoll, which takes a ragdoll from the pool, poses it like
 * the living model, hides the NPC and then either starts a wake-upper or lays a corpse to rest.
 * While currentRagdoll is set no second ragdoll can be made, and it is cleared when that ragdoll
 * goes back to its pool or the NPC is reset. The last hit's direction and damage decide how the
 * ragdoll starts to move.
 */
#include "game/npc/status/HumanoidStatusNPC.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/character/sensors/WaterSensor.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/ragdoll/GetUpBlend.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollMark.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/weapons/powers/EffectDifferentiator.h"

namespace Game::Enemy {

namespace {
bool ByPlayer(const Ref<HitEntity>& owner) {
    return owner && owner->Faction == Factions::Faction::Player;
}

void DebugLine(std::string_view text) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", text);
}
}  // namespace

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("HumanoidStatusNPC Init {}", Name());
    const Ref<WaterSensor> sensor = BaseNPC ? BaseNPC->WaterSensor : nullptr;
    if (!sensor) return;
    // A body taken again forgets the water it left with.
    sensor->Reset();
    if (const Ref<CharacterWaterSensor> drowning = sensor.As<CharacterWaterSensor>()) {
        drowning->Init(*this);
    } else {
        sensor->Init();
    }
}

// Only the references are dropped; a ragdoll still lying in the world stays there. When it later
// returns to its pool, its handler finds that currentRagdoll no longer matches and leaves the
// NPC's next life alone.
void HumanoidStatusNPC::DeInit() {
    IsInWater = false;
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    // A moment far in the past, so IsStandingUp is false until PlayGetUp sets a real end.
    getUpEnd = -1e9f;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos,
                              Vec3 hitVector, float defenceReduction, bool isAlertOther) {
    if (ByPlayer(owner) && Factions::FactionsManager::Exists()) {
        Factions::FactionsManager::Instance().PlayerAttackHuman(*this);
    }
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, isAlertOther);
    // Checked after the damage, because a blow that killed must not also start a ragdoll that can
    // wake. A survivor falls again, and clearing getUpEnd ends the interrupted get-up.
    if (!Dead && IsGettingUp()) {
        getUpEnd = -1e9f;
        ReplaceOnRagdoll(true, DamageType::Bullet);
    }
}

bool HumanoidStatusNPC::IsGettingUp() const {
    if (!IsStandingUp()) return false;
    const Ref<SceneObject> model = BaseNPC ? BaseNPC->RootModel : nullptr;
    const Ref<GetUpBlend> blend = model ? model->Find<GetUpBlend>() : nullptr;
    // For a get-up from 100 s to 102 s whose blend finishes at 100.5 s, the answer is false at
    // 100.3, true at 101 and false again at 102. Without a blend component it is true for the
    // whole clip.
    return !blend || !blend->IsBlending();
}

void HumanoidStatusNPC::Drowning(float waterHight, float drowningDamageCounter) {
    // Set before the hit, since a hit that kills builds the ragdoll at once, and PutOnRagdoll
    // makes it float only if this flag is up.
    IsInWater = true;
    // There is no owner, so this hit raises no alarm and is not reported as a player's attack. A
    // counter of 0.5 passes on 6 points of damage.
    OnHit(DamageType::Water, nullptr, DeductedHpForDrowning * drowningDamageCounter, Vec3(0), Vec3(0), 0, true);
    LastWaterHeight = waterHight;
}

void HumanoidStatusNPC::OnDie(DamageType damageType) {
    if (Dead) return;
    // The call does not say who struck, so the owner of the last hit is held responsible.
    if (ByPlayer(LastHitOwner) && Factions::FactionsManager::Exists()) {
        Factions::FactionsManager::Instance().CommitedACrime();
    }
    // A standing NPC gets a corpse now; one already lying keeps its ragdoll, and only its
    // wake-upper is ended. Both must happen before the base call, which sends the body back to its
    // pool.
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, damageType);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie(damageType);
}

void HumanoidStatusNPC::OnCollisionSpecific(const Contact& collision) {
    if (!Ragdollable) return;
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info(" # OnCollisionSpecific {}", collision.Other->Name());
    // Bullet leaves no power mark on the ragdoll, as PowerMarkOf gives 0 for it.
    ReplaceOnRagdoll(!Dead, DamageType::Bullet);
}

// ---- Ragdolls

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, DamageType damageType) {
    Ref<SceneObject> dropped;
    ReplaceOnRagdoll(canWakeUp, dropped, damageType);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, DamageType damageType) {
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, damageType);
    // Null when the NPC has no ragdoll template or is already lying in one; the force is then
    // dropped.
    if (!ragdoll) return;
    const Ref<Transform> hips = ragdoll->GetTransform().FindChild(HipsPath);
    if (const Ref<RigidBody> body = hips ? hips->Find<RigidBody>() : nullptr) {
        body->AddForce(forceVector, ForceMode::Impulse);
    }
}

void HumanoidStatusNPC::ReplaceOnRagdoll(float health, Ref<SceneObject>& initedRagdoll) {
    // A pooled ragdoll shows the mark of the last blow rather than one left from its last use.
    PutOnRagdoll(health > 0, initedRagdoll, LastDamageType, {"find5", "find4", "find6"});
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initedRagdoll, DamageType damageType) {
    PutOnRagdoll(canWakeUp, initedRagdoll, damageType, {"find", "find1", "find3"});
}

int HumanoidStatusNPC::PowerMarkOf(DamageType damageType) {
    switch (damageType) {
        case DamageType::Net: return 1;
        case DamageType::Ballon: return 2;
        case DamageType::Bubble: return 3;
        default: return 0;
    }
}

Ref<const SceneObject> HumanoidStatusNPC::ChooseRagdoll(bool canWakeUp) const {
    // Only a body that will not wake, and is no transformer, can get the ragdoll kept for its kind
    // of death. The choice goes by LastDamageType, not by the type passed to ReplaceOnRagdoll.
    if (!canWakeUp && !IsTransformer) {
        const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
        if (const Ref<const SceneObject> specific = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr) {
            return specific;
        }
    }
    return Ragdoll;
}

void HumanoidStatusNPC::PutOnRagdoll(bool canWakeUp, Ref<SceneObject>& initedRagdoll, DamageType damageType,
                                     const RagdollTrace& trace) {
    initedRagdoll = nullptr;
    // Without its own Ragdoll template an NPC is never swapped, not even for a death-specific
    // ragdoll. Callers see the refusal as a null initedRagdoll.
    if (!Ragdoll || currentRagdoll) return;
    const Ref<const SceneObject> ragdollTemplate = ChooseRagdoll(canWakeUp);
    PoolManager& pools = PoolManager::Instance();
    const Transform& pose = GetTransform();
    currentRagdoll = pools.GetFromPool(*ragdollTemplate, pose.Position(), pose.Rotation());
    if (!currentRagdoll) throw std::runtime_error("Current ragdoll for object " + Name() + " not inited!");
    SceneObject& ragdoll = *currentRagdoll;
    const Ref<HumanoidStatusNPC> self = this;
    // By the time the ragdoll goes back, the NPC may be gone or hold another one, so the
    // references are cleared only while they still point to the ragdoll taken here.
    pools.AddBeforeReturnEvent(ragdoll, [self, taken = currentRagdoll](SceneObject&) {
        if (!self || self->currentRagdoll != taken) return;
        self->currentRagdoll = nullptr;
        self->currentWakeUper = nullptr;
    });

    // The cap also changes the stored LastDamage. A hit of 50 counts as 30 and gives 6 times the
    // hit vector; a hit of 10 gives twice the vector. The velocity must be ready before
    // CopyTransformRecurse hands it to the bones.
    LastDamage = std::min(LastDamage, VelocityTreshold);
    ragdollStartVelocity = LastHitVector * LastDamage / VelocityReduction;

    // Posed, dressed and marked while inactive, so the ragdoll first becomes active in the NPC's
    // own pose.
    ragdoll.SetActive(false);
    const Ref<SceneObject> model = BaseNPC ? BaseNPC->RootModel : nullptr;
    CopyTransformRecurse(model ? model->GetTransform() : GetTransform(), ragdoll);
    if (model && ragdollTemplate == Ragdoll) WearModelsSkin(*model, ragdoll);
    // The power that knocked the body down shows on it: wrapped in a net, tied to a balloon, shut in a bubble.
    const Ref<Weapons::EffectDifferentiator> powerMark =
        ragdoll.FindInChildren<Weapons::EffectDifferentiator>(Inactive::Include);
    if (powerMark) powerMark->type = PowerMarkOf(damageType);
    ragdoll.SetActive(true);
    if (powerMark) powerMark->isActualSpawm = true;
    ragdoll.GetTransform().SetParent(nullptr);
    initedRagdoll = currentRagdoll;
    // The living body is only switched off here, after its pose has been copied. A wake-upper is
    // given this same object in StartWakeUper, and after a death OnDie returns it to the pool.
    GetObject().SetActive(false);

    if (IsInWater) {
        const Ref<Transform> hips = ragdoll.GetTransform().FindChild(HipsPath);
        if (const Ref<RigidBody> hipsBody = hips ? hips->Find<RigidBody>() : nullptr) {
            RagdollDrowning& floating = ragdoll.Add<RagdollDrowning>();
            floating.Init(*hipsBody, LastWaterHeight);
            const Ref<RagdollDrowning> added = floating;
            // The ragdoll is pooled, so the component added for this fall has to go before the
            // ragdoll does, or the next body to use it would still carry it.
            pools.AddBeforeReturnEvent(ragdoll, [added](SceneObject&) {
                if (added) Destroy(added);
            });
        }
    }
    if (canWakeUp && RagdollWakeUper) {
        StartWakeUper(ragdoll, trace);
    } else if (!canWakeUp) {
        LayToRest(ragdoll, trace);
    }
}

void HumanoidStatusNPC::StartWakeUper(SceneObject& ragdoll, const RagdollTrace& trace) {
    // A wake-upper already on the ragdoll, active or not, is used again; otherwise one comes from
    // the pool and hangs on the hips, or on the root if there are none. The Enemy:: prefix is
    // needed because the member RagdollWakeUper, the template, hides the class name.
    currentWakeUper = ragdoll.FindInChildren<Enemy::RagdollWakeUper>(Inactive::Include);
    if (!currentWakeUper) {
        DebugLine(trace.pooled);
        currentWakeUper = PoolManager::Instance().GetFromPool<Enemy::RagdollWakeUper>(*RagdollWakeUper);
        const Ref<Transform> hips = ragdoll.GetTransform().FindChild(HipsPath);
        currentWakeUper->GetTransform().SetParent(hips ? hips : Ref<Transform>(ragdoll.GetTransform()));
        currentWakeUper->GetTransform().SetLocalPose(Vec3(0), NoRotation);
    }
    DebugLine(trace.started);
    // The lying body takes over the NPC's present health, not a full one. Maximum comes before
    // current in this call.
    currentWakeUper->Init(GetObject(), Health.Max, Health.Current, Defence, Faction);
}

void HumanoidStatusNPC::LayToRest(SceneObject& ragdoll, const RagdollTrace& trace) {
    DebugLine(trace.corpse);
    const Ref<Transform> hips = ragdoll.GetTransform().FindChild(HipsPath);
    Enemy::RagdollWakeUper::SetupRagdollMark(hips ? hips->GetObject() : ragdoll);
    // At 0 no return is scheduled here.
    if (RagdollDestroyTime > 0) PoolManager::Instance().ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
}

// The ragdoll takes the model's pose bone by bone, by name, and starts moving the way the last hit pushed.
void HumanoidStatusNPC::CopyTransformRecurse(const Transform& source, SceneObject& ragdoll) const {
    Transform& target = ragdoll.GetTransform();
    // Each parent is placed before its children, because moving a parent carries its children
    // along.
    target.SetPose(source.Position(), source.Rotation());
    target.SetLocalScale(source.LocalScale());
    ragdoll.SetLayer(Layer::SmallDynamic);
    if (const Ref<RigidBody> body = ragdoll.Find<RigidBody>()) body->SetVelocity(ragdollStartVelocity);
    for (Transform* child : target.Children()) {
        const Ref<Transform> match = source.FindChild(child->Name());
        // A ragdoll bone without a namesake in the model is skipped together with everything below
        // it, so that branch gets no pose, layer or velocity from here.
        if (match) CopyTransformRecurse(*match, child->GetObject());
    }
}

// A body dressed when it was taken lies in the clothes it walked in; a ragdoll kept for a kind of death keeps its own.
void HumanoidStatusNPC::WearModelsSkin(const SceneObject& model, SceneObject& ragdoll) {
    const Ref<SkinnedMeshRenderer> worn = model.Find<SkinnedMeshRenderer>();
    const Ref<SkinnedMeshRenderer> skin = ragdoll.Find<SkinnedMeshRenderer>();
    if (worn && skin && worn->Mesh) skin->Mesh = worn->Mesh;
}

void HumanoidStatusNPC::PlayGetUp(bool fromBack, float length) {
    // IsStandingUp also requires that currentRagdoll is empty, so the get-up does not count until
    // the ragdoll has been let go.
    getUpEnd = Time::Now() + length;
    AskForGetUp(*this, BaseNPC ? BaseNPC->NPCAnimator : nullptr, fromBack);
}

Ref<Transform> HumanoidStatusNPC::GetRagdollHips() const {
    return currentRagdoll ? currentRagdoll->GetTransform().FindChild(HipsPath) : nullptr;
}

}  // namespace Game::Enemy
