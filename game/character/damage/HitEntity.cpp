/*
 * Carries a damageable entity from registration through hits to death and back. OnHit applies the
 * defence, records the blow, lowers health and calls OnDie once none is left; Die is merely a
 * large hit sent down the same path. The Dead flag gates both, so a corpse takes no damage and
 * dies once until Initialization or Resurrect clears it. StrikeAhead feeds a predicted contact to
 * OnContactEnter and remembers the striking body.
 */
#include "game/character/damage/HitEntity.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/weapons/effects/HitEffects.h"

namespace Game {

namespace {
// Room for one entry of each DamageType.
constexpr int DefenceCapacity = 10;
}  // namespace

void HitEntity::OnCreate() {
    Defence.Init(DefenceCapacity);
}

Vec3 HitEntity::NPCShootVectorOffset() const {
    const Transform& pose = GetTransform();
    // Only the axes are applied; a caller adds the entity's position itself.
    return pose.Right() * NpcShootVectorOffset.x + pose.Up() * NpcShootVectorOffset.y +
           pose.Forward() * NpcShootVectorOffset.z;
}

void HitEntity::Initialization(bool setUpHealth) {
    Dead = false;
    // Handlers for the death have to be attached after this call.
    DiedEvent.Clear();
    if (setUpHealth) Health.Setup();
    EntityManager::Instance().Register(*this);
    LastDamageType = DamageType::Instant;
}

void HitEntity::Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    EntityManager::Instance().Register(*this);
    if (ResurrectedEvent.HasHandlers()) ResurrectedEvent.Raise();
}

void HitEntity::Die() {
    Die(nullptr);
}

void HitEntity::Die(const Ref<HitEntity>& lastHitOwner) {
    // Twice the health leaves a margin for an Instant defence: at 80 health, 160 damage still
    // kills through a defence of 0.5. An Immortal entity survives it.
    OnHit(DamageType::Instant, lastHitOwner, 2 * Health.Current, Vec3(0), Vec3(0), 0, true);
}

void HitEntity::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction, bool /*isAlertOther*/) {
    if (Dead) return;
    const float defence = Defence.GetValue(damageType);
    // Piercing can cancel the defence but not add damage. Defence 0.6 against piercing 0.2 leaves
    // 0.4, so a hit of 50 deals 30.
    const float reduction = defence > defenceReduction ? defence - defenceReduction : 0;
    damage -= reduction * damage;

    // Recorded before OnDie runs, since the kill event there reads LastHitOwner.
    LastHitVector = hitVector;
    LastHitOwner = owner;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        Health.Change(-damage);
        if (OnHitEvent.HasHandlers()) OnHitEvent.Raise(owner);
        if (Health.Current <= 0) OnDie(damageType);
        // Raised even after a fatal hit, so handlers may find the entity already dead.
        if (DamageEvent.HasHandlers()) DamageEvent.Raise(damage, owner);
    }
    SpecifficEffect(hitPos);
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    switch (HitEffect) {
        case HitEffectType::Blood:
            if (const Ref<Weapons::BloodHitEffect> blood = Weapons::BloodHitEffect::Instance()) blood->Emit(hitPos);
            break;
        case HitEffectType::Sparks:
            if (const Ref<Weapons::SparksHitEffect> sparks = Weapons::SparksHitEffect::Instance()) sparks->Emit(hitPos);
            break;
    }
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Max > Health.Current) Health.Change(hp);
    return false;
}

void HitEntity::OnDieEventCaller() {
    OnDie(DamageType::Energy);
}

void HitEntity::OnDie(DamageType /*damageType*/) {
    if (Dead) return;
    // Set before anything is notified, so a handler that hits this entity again cannot start a
    // second death.
    Dead = true;
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("NPC Dead");
    EntityManager::Instance().OnDeath(*this);
    if (DiedEvent.HasHandlers()) DiedEvent.Raise();
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) {
        events->Event(NpcKilledEvent(GetTransform().Position(), Faction, this, LastHitOwner));
    }
}

void HitEntity::StrikeAhead(const Contact& blow) {
    if (!blow.Other || StruckAheadBy(blow)) return;
    const float health = Health.Current;
    OnContactEnter(blow);
    // A blow too light to count leaves the real touch to be judged as it comes.
    if (Health.Current == health && GetObject().IsActive()) return;
    // Reached when health changed or the contact left the object inactive, even with health
    // untouched.
    struckAheadBy = blow.Other->AttachedBody();
    struckAheadAt = Time::Now();
}

bool HitEntity::StruckAheadBy(const Contact& contact) const {
    // A collider without a body never matches. A blow dealt at 10.0 s covers touches until just
    // before 10.5 s.
    return contact.Other && struckAheadBy && contact.Other->AttachedBody() == struckAheadBy &&
           Time::Now() - struckAheadAt < StrikeAheadMemory;
}

}  // namespace Game
