/*
 * Turns physics trigger entries during a swing into damage. The enabled state of the collider is
 * the armed state, so `SetAttackStatus` opens and closes the window in which entries count.
 * Zombies are hurt directly, while other victims are filtered and then reported through the
 * weapon's `InflictDamageEvent`.
 */
#include "game/weapons/melee/MeleeDamageTrigger.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/npc/zombie/ZombieHealth.h"
#include "game/weapons/melee/MeleeWeapon.h"

namespace Game::Weapons {

// Looks the owner up afresh on each call, so it can be repeated when the weapon changes hands; the
// collider is searched for only while none is set.
void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    if (!DamageTrigger) DamageTrigger = Find<Collider>();
    owner = FindInParents<HitEntity>();
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (DamageTrigger) DamageTrigger->SetEnabled(status);
    if (status) hitedObjectsList.clear();
}

bool MeleeDamageTrigger::IsArmed() const {
    return DamageTrigger && DamageTrigger->IsEnabled();
}

// Returns whether a zombie was found, not whether it was hurt: a zombie striking another does no
// damage, yet the entry still ends there.
bool MeleeDamageTrigger::HurtZombie(Collider& other) {
    const Ref<Enemy::ZombieHealth> zombie = other.FindInParents<Enemy::ZombieHealth>();
    if (!zombie) return false;
    const bool zombieOnZombie = zombie->GetObject().HasTag(zombieTag) && GetObject().HasTag(zombieTag);
    if (!zombieOnZombie && parentWeapon) zombie->TakeDamage(parentWeapon->Damage);
    return true;
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    if (!IsArmed()) return;
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info(" #_Damge by someone {}", other.GetObject().Name());
    if (HurtZombie(other)) return;
    // A blow lands on the body, whichever part of it the trigger touched, and only once: a bone of a lying body or
    // the head of a standing one stands for the whole, so one swing across several parts hurts it once.
    Ref<HitEntity> victim = Enemy::BodyPartDamageReciever::Behind(other.FindInParents<HitEntity>());
    if (const Ref<Enemy::RagdollDamageReciever> bone = victim.As<Enemy::RagdollDamageReciever>();
        bone && bone->RdStatus) {
        victim = bone->RdStatus;
    }
    if (!victim || victim == owner || !parentWeapon) return;
    if (std::find(hitedObjectsList.begin(), hitedObjectsList.end(), victim) != hitedObjectsList.end()) return;
    if (!Factions::FactionsManager::Exists()) return;
    // A trigger without an owner is judged as `NoneFaction`.
    const Factions::Faction ownFaction = owner ? owner->Faction : Factions::Faction::NoneFaction;
    if (Factions::FactionsManager::Instance().GetRelations(ownFaction, victim->Faction) ==
        Factions::Relations::Friendly) {
        return;
    }
    if (DebugLog || EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info(" #_ Take damage someone.");
    const Vec3 at = GetTransform().Position();
    // Aims from the trigger at the victim's origin shifted by its shoot offset, not at the point
    // of contact.
    const Vec3 toward = Normalized(victim->GetTransform().Position() + victim->NPCShootVectorOffset() - at);
    parentWeapon->InflictDamageEvent(*parentWeapon, owner, victim, at, toward, 0);
    parentWeapon->PlayHitSound(at);
    // Listed only after passing the filters, so a friend is judged again on each entry.
    hitedObjectsList.push_back(victim);
}

}  // namespace Game::Weapons
