#include "game/npc/registry/EntityManager.h"

#include <algorithm>

#include "game/character/damage/HitEntity.h"

namespace Game {

void EntityManager::Register(HitEntity& entity) {
    Forget(killed, entity);
    if (!Holds(living, entity)) living.emplace_back(entity);
}

void EntityManager::RegisterPlayer(HitEntity& player) {
    std::erase_if(players, [](const Ref<HitEntity>& entry) { return !entry; });
    if (!Holds(players, player)) players.emplace_back(player);
}

Ref<HitEntity> EntityManager::Player() const {
    for (const Ref<HitEntity>& player : players) {
        if (player) return player;
    }
    return nullptr;
}

void EntityManager::OnDeath(HitEntity& victim) {
    const Ref<HitEntity> player = Player();
    if (player && victim.LastHitOwner == player && &victim != player.Get()) PlayerKill.Raise(victim);
    Forget(living, victim);
    if (!Holds(killed, victim)) killed.emplace_back(victim);
}

bool EntityManager::EntityWasKilled(const HitEntity& entity) const {
    return Holds(killed, entity);
}

bool EntityManager::IsLiving(const HitEntity& entity) const {
    return Holds(living, entity);
}

void EntityManager::OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position,
                                 float range) {
    if (!disturber) return;
    const auto last = lastAlarmTime.find(disturber);
    if (last != lastAlarmTime.end() && Time::Now() - last->second < AlarmRepeatTime) return;
    lastAlarmTime[disturber] = Time::Now();
    Alarm.Raise(disturber, victim, position, range);
}

void EntityManager::Forget(std::vector<Ref<HitEntity>>& set, const HitEntity& entity) {
    std::erase_if(set, [&](const Ref<HitEntity>& entry) { return !entry || entry.Get() == &entity; });
}

bool EntityManager::Holds(const std::vector<Ref<HitEntity>>& set, const HitEntity& entity) {
    return std::ranges::any_of(set, [&](const Ref<HitEntity>& entry) { return entry.Get() == &entity; });
}

}  // namespace Game
