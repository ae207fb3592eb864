/*
 * Keeps the lists of living, killed and player entities and of ragdolls in play, and answers
 * queries over them. Register and OnDeath move an entity between the living and the killed list,
 * each taking it out of one before it enters the other, so it stands in at most one of them.
 * OnDeath also rewards and announces the player's kills, while OverallAlarm draws its listeners
 * from the living list under a cooldown kept for each disturber. A destroyed object leaves a null
 * entry until a later edit of that list sweeps it out, so loops over the lists must allow for
 * nulls.
 */
#include "game/npc/registry/EntityManager.h"

#include <algorithm>

#include "game/character/damage/HitEntity.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/stats/LevelManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"

namespace Game {

using Factions::Faction;
using Factions::FactionsManager;
using Factions::Relations;

// An entity that comes back after its death counts as living again, because it leaves the killed
// list first. A repeated call adds nothing and keeps the entity's place in the order.
void EntityManager::Register(HitEntity& entity) {
    Forget(killed, entity);
    if (!Holds(living, entity)) living.emplace_back(entity);
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    std::erase_if(players, [](const Ref<HitEntity>& entry) { return !entry; });
    if (!Holds(players, player)) players.emplace_back(player);
}

// With several players registered, the earliest that still exists wins.
Ref<HitEntity> EntityManager::Player() const {
    for (const Ref<HitEntity>& player : players) {
        if (player) return player;
    }
    return nullptr;
}

void EntityManager::RegisterLivingRagdoll(Enemy::RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls, [](const Ref<Enemy::RagdollStatus>& entry) { return !entry; });
    if (std::ranges::find(livingRagdolls, Ref<Enemy::RagdollStatus>(ragdoll)) == livingRagdolls.end()) {
        livingRagdolls.emplace_back(ragdoll);
    }
}

void EntityManager::UnregisterRagdoll(const Enemy::RagdollStatus& ragdoll) {
    std::erase_if(livingRagdolls,
                  [&](const Ref<Enemy::RagdollStatus>& entry) { return !entry || entry.Get() == &ragdoll; });
}

void EntityManager::OnDeath(HitEntity& victim) {
    const Ref<HitEntity> player = Player();
    // The last hit decides whose kill it is, whoever dealt the rest of the damage. The player's
    // own death never counts as his kill.
    const bool byPlayer = player && victim.LastHitOwner == player && &victim != player.Get();
    if (byPlayer) {
        PayForKill(victim);
        PlayerKillEvent.Raise(victim);
    }
    // The lists change only after the event, so a listener of PlayerKillEvent that calls IsLiving
    // on the victim gets the answer from before the death.
    Forget(living, victim);
    if (!Holds(killed, victim)) killed.emplace_back(victim);
}

// Relies on OnDeath having found a player, since his faction is read without a test. With no
// FactionsManager the relation can't be looked up, and nothing is paid.
void EntityManager::PayForKill(const HitEntity& victim) const {
    const Ref<HitEntity> player = Player();
    if (!FactionsManager::Exists() ||
        FactionsManager::Instance().GetRelations(player->Faction, victim.Faction) == Relations::Friendly) {
        return;
    }
    if (const Ref<LevelManager> levels = LevelManager::Instance()) {
        // The cast drops the fraction: a reward of 12.9 adds 12.
        levels->AddExperience(static_cast<int>(victim.ExperienceForAKill), true);
    }
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const {
    return Holds(killed, entity);
}

bool EntityManager::IsLiving(const HitEntity& entity) const {
    return Holds(living, entity);
}

// A disturber's first call writes a time one full reload back, so the test passes at once: at 50 s
// the entry is 48, and 48 + 2 = 50 is reached. Once OverallAlarm has stamped 50, calls are refused
// until 52.
bool EntityManager::AlarmIsDue(const Ref<HitEntity>& disturber) {
    if (!overallCallers.contains(disturber)) {
        overallCallers[disturber] = Time::Now() - CallOverallReloadTime;
        // A pooled object is used again, so its entry must go when it returns to the pool, or its
        // next use would inherit the wait. The lambda keeps its own copy of the reference because
        // it runs long after this call.
        PoolManager::Instance().AddBeforeReturnEvent(
            disturber->GetObject(), [this, disturber](SceneObject&) { overallCallers.erase(disturber); });
    }
    return Time::Now() >= overallCallers[disturber] + CallOverallReloadTime;
}

void EntityManager::OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position,
                                 float range) {
    // The null test has to come first, as AlarmIsDue dereferences the disturber.
    if (!disturber || !AlarmIsDue(disturber)) return;
    const bool relationsKnown = FactionsManager::Exists();
    // The result is a separate list, so an NPC whose reaction changes the living list can't
    // invalidate this loop.
    for (const Ref<Enemy::BaseStatusNPC>& npc : FindAllClosestNPCs(position, range, true)) {
        if (!npc || npc == disturber) continue;
        const Ref<Enemy::SpecificNPCLinks> links = npc->NpcLinks();
        if ((links && links->SmartActionType == Enemy::ActionType::Coward) || npc->Faction == Faction::Police) {
            npc->OnStatusAlarm(disturber);
        }
        if (victim && npc != victim && relationsKnown &&
            FactionsManager::Instance().GetRelations(npc->Faction, victim->Faction) == Relations::Friendly) {
            npc->OnStatusAlarm(disturber);
        }
    }
    // The stamp is set even if no NPC was in range, and before the signal, so a listener that
    // raises another alarm for the same disturber is refused.
    overallCallers[disturber] = Time::Now();
    Alarm.Raise(disturber, victim, position, range);
}

void EntityManager::SingleAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim) {
    if (!disturber || !victim) return;
    if (const Ref<Enemy::BaseStatusNPC> npc = victim.As<Enemy::BaseStatusNPC>()) npc->OnStatusAlarm(disturber);
}

std::vector<Ref<Enemy::BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                         bool onPlayerSignlineOnly) const {
    std::vector<Ref<Enemy::BaseStatusNPC>> found;
    const Ref<PlayerManager> players = onPlayerSignlineOnly ? PlayerManager::Instance() : nullptr;
    for (const Ref<HitEntity>& entity : living) {
        const Ref<Enemy::BaseStatusNPC> npc = entity.As<Enemy::BaseStatusNPC>();
        if (!npc || !npc->GetObject().IsActive() || npc->Faction == Faction::Player) continue;
        if (Distance(npc->GetTransform().Position(), aroundPosition) > radius) continue;
        // The sight check comes last, so it runs only for NPCs already in range. Without a
        // PlayerManager it is skipped, and all of those in range qualify.
        if (onPlayerSignlineOnly && players && !players->OnPlayerSignline(*npc, radius)) continue;
        found.push_back(npc);
    }
    return found;
}

Ref<HitEntity> EntityManager::Find(Vec3 position, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    // One variable serves as the limit and as the best distance so far. With a radius of 10 and
    // entities at 12, 7 and 4, the first is refused, the second taken and the third replaces it;
    // on a tie the earlier entry stays.
    float nearestDistance = radius;
    for (const Ref<HitEntity>& entity : living) {
        if (!entity || entity->HasTag(ignoreTag)) continue;
        const float distance = Distance(entity->GetTransform().Position(), position);
        if (distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    // The loop runs over a copy, because a return to the pool may run code that edits the living
    // list.
    const std::vector<Ref<HitEntity>> snapshot = living;
    for (const Ref<HitEntity>& entity : snapshot) {
        if (!entity || !entity->GetObject().IsActive()) continue;
        if (Distance(entity->GetTransform().Position(), point) > radius) continue;
        // Vehicle statuses join this clean-up once vehicles keep one.
        if (entity.As<Enemy::BaseStatusNPC>()) PoolManager::Instance().ReturnToPool(entity->GetObject());
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    const std::vector<Ref<Enemy::RagdollStatus>> snapshot = livingRagdolls;
    for (const Ref<Enemy::RagdollStatus>& ragdoll : snapshot) {
        if (!ragdoll || !ragdoll->GetObject().IsActive()) continue;
        if (Distance(ragdoll->BodyPosition(), point) <= radius) continue;
        ragdoll->EndLater(0.2f);
    }
}

void EntityManager::Forget(std::vector<Ref<HitEntity>>& set, const HitEntity& entity) {
    std::erase_if(set, [&](const Ref<HitEntity>& entry) { return !entry || entry.Get() == &entity; });
}

// Compares addresses, so an entry whose object is gone can't match: its pointer is null, while the
// argument is an existing object.
bool EntityManager::Holds(const std::vector<Ref<HitEntity>>& set, const HitEntity& entity) {
    return std::ranges::any_of(set, [&](const Ref<HitEntity>& entry) { return entry.Get() == &entity; });
}

}  // namespace Game
