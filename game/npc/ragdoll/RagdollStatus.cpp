/*
 * Gives a lying ragdoll health of its own in place of its living body's. Init registers it, takes
 * over the health values and puts a receiver on each listed bone; those receivers feed OnHit,
 * which also tells the wake-up component. A repeating rest check decides when the body may get up,
 * while death, by damage or by water, is handed to the origin entity. DeInit undoes this, and must
 * come before another Init, as the receiver list is only appended to.
 */
#include "game/npc/ragdoll/RagdollStatus.h"

#include "engine/physics/RigidBody.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/registry/EntityManager.h"
#include "game/npc/status/HumanoidStatusNPC.h"

namespace Game::Enemy {

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& newDefence, SceneObject& rootObject,
                         Factions::Faction newFaction) {
    mainRootObject = rootObject;
    EntityManager::Instance().RegisterLivingRagdoll(*this);
    wakeUper = FindInChildren<RagdollWakeUper>(Inactive::Include);
    Health.Max = maxHp;
    Health.Current = currentHp;
    Defence = newDefence;
    Dead = false;
    Faction = newFaction;
    // A bone drifting at 0.2 keeps an NPC down but counts as rest for the player.
    canNotWakeUpSpeed = wakeUper && wakeUper->IsPlayer() ? 0.3f : 0.1f;
    // Runs after the faction is set, because each receiver copies it.
    AddDamageRecievers(rootObject);
}

void RagdollStatus::CheckWakeUpAbility() {
    if (!GetObject().IsActive()) return;
    // A repeated call restarts the wait instead of leaving two check loops running side by side.
    CancelCalls("RestCheck");
    const Ref<RagdollStatus> self = this;
    CallAfter("RestCheck", FirstRestCheck, [self] {
        if (self) self->CheckRest();
    });
}

void RagdollStatus::CheckRest() {
    if (!wakeUper) return;
    // A single bone over the limit counts as moving; with no receivers the body counts as at rest.
    const bool moving = std::ranges::any_of(damageRecievers, [this](const Ref<RagdollDamageReciever>& bone) {
        return bone && bone->Magnitude() > canNotWakeUpSpeed;
    });
    if (!moving) {
        wakeUper->SetRagdollWakeUpStatus(true);
        return;
    }
    wakeUper->TryWakeup();
    const Ref<RagdollStatus> self = this;
    CallAfter("RestCheck", RestCheckEvery, [self] {
        if (self) self->CheckRest();
    });
}

void RagdollStatus::AddDamageRecievers(SceneObject& rootObject) {
    for (const Ref<RigidBody>& body : rootObject.GetTransform().FindAllInChildren<RigidBody>()) {
        const std::string& bone = body->Name();
        // Position in the name list carries meaning: index 1 gets the head multiplier and index 2
        // the water sensor, so reordering the list moves both.
        if (std::ranges::find(SourcedBonesNames, bone) == SourcedBonesNames.end()) continue;
        RagdollDamageReciever& reciever = body->GetObject().FindOrAdd<RagdollDamageReciever>();
        reciever.RdStatus = this;
        reciever.Faction = Faction;
        reciever.rootParent = rootObject.GetTransform();
        reciever.DamageMultiplier = bone == SourcedBonesNames[1] ? HeadDamageMultiplier : 1;
        damageRecievers.emplace_back(reciever);
        if (bone == SourcedBonesNames[2]) AttachSensor(reciever);
    }
}

void RagdollStatus::AttachSensor(RagdollDamageReciever& spine) {
    if (!BoneSource) return;
    Transform& bone = spine.GetTransform();
    SceneObject& sensor = PoolManager::Instance().GetFromPool(*BoneSource, bone.Position(), bone.Rotation());
    sensor.GetTransform().SetParent(bone);
    sensor.GetTransform().SetLocalPose(Vec3(0), NoRotation);
    spine.RecieverSensor = sensor;
    WaterSensor = sensor.Find<CharacterWaterSensor>();
    if (WaterSensor) {
        WaterSensor->Reset();
        WaterSensor->Init(*this);
    }
}

void RagdollStatus::Drowning(float waterDepth, float /*drowningDamageCounter*/) {
    // Runs for a corpse too; what follows the check below is for a body that was still alive.
    if (wakeUper) wakeUper->Drowning(waterDepth);
    if (Dead) return;
    OnDie(DamageType::Water);
    for (const Ref<RigidBody>& body : GetTransform().FindAllInChildren<RigidBody>()) {
        body->SetVelocity(Vec3(0));
        body->SetAngularVelocity(Vec3(0));
    }
}

void RagdollStatus::DeInit() {
    CancelCalls("RestCheck");
    EntityManager::Instance().UnregisterRagdoll(*this);
    for (const Ref<RagdollDamageReciever>& reciever : damageRecievers) {
        // The sensor goes back first, because the receiver about to be destroyed holds the
        // reference to it.
        if (reciever && reciever->RecieverSensor) PoolManager::Instance().ReturnToPool(*reciever->RecieverSensor);
        Destroy(reciever);
    }
    WaterSensor = nullptr;
    damageRecievers.clear();
    mainRootObject = nullptr;
}

void RagdollStatus::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction, bool /*isAlertOther*/) {
    const Ref<HitEntity> origin = wakeUper ? wakeUper->OriginHitEntity() : nullptr;
    // Copied before the hit is applied, so that the origin already has it should this hit kill.
    if (origin) origin->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
    // Gets the damage as it was passed in, not the resulting change in health.
    if (wakeUper) wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie(DamageType /*damageType*/) {
    // Set first, so that the receivers ignore contacts from here on, even when there is no origin
    // to tell.
    Dead = true;
    const Ref<RagdollWakeUper> wakeUp = wakeUper;
    const Ref<HitEntity> origin = wakeUp ? wakeUp->OriginHitEntity() : nullptr;
    if (!origin) return;
    origin->KilledByAbillity = KilledByAbillity;
    origin->Die(LastHitOwner);
    // A player's ragdoll is not ended here; his origin entity is still told of the death above.
    if (wakeUp && !wakeUp->IsPlayer()) wakeUp->DeInitRagdoll(true, true, false);
}

void RagdollStatus::ApplyForce(const RigidBody& appliedBodyPart, Vec3 force) {
    for (const Ref<RigidBody>& body : GetTransform().FindAllInChildren<RigidBody>()) {
        // VelocityChange disregards mass, so a force of 4 adds 4 metres a second to light and
        // heavy bones alike, and 6 to the struck one.
        body->AddForce(body.Get() == &appliedBodyPart ? force * 1.5f : force, ForceMode::VelocityChange);
    }
}

Vec3 RagdollStatus::BodyPosition() const {
    const Ref<Transform> hips = GetTransform().FindChild(HumanoidStatusNPC::HipsPath);
    return hips ? hips->Position() : GetTransform().Position();
}

void RagdollStatus::EndLater(float seconds) {
    const Ref<RagdollStatus> self = this;
    CallAfter("EndRagdoll", seconds, [self] {
        // Nothing happens if this status or its wake-up component is gone by then.
        if (self && self->wakeUper) self->wakeUper->DeInitRagdoll(true, true, false);
    });
}

}  // namespace Game::Enemy
