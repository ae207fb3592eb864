#include "game/npc/registry/EntityManager.h"

#include <algorithm>

#include "game/character/damage/HitEntity.h"

namespace Game::Character::Extras {

namespace {

bool Holds(const std::vector<Ref<HitEntity>>& set, const HitEntity& entity) {
    return std::ranges::any_of(set, [&](const Ref<HitEntity>& entry) { return entry.Get() == &entity; });
}

}  // namespace

EntityManager& EntityManager::Instance() {
    static EntityManager instance;
    return instance;
}

void EntityManager::Register(const SceneObject& entity) {
    std::erase_if(killed, [&](const Ref<SceneObject>& victim) {
        return !victim || victim->GetTransform().IsWithin(entity.GetTransform());
    });
}

void EntityManager::Register(HitEntity& entity) {
    Register(entity.GetObject());
    std::erase_if(living, [](const Ref<HitEntity>& entry) { return !entry; });
    if (!Holds(living, entity)) living.emplace_back(entity);
}

void EntityManager::OnDeath(SceneObject& victim) {
    if (!EntityWasKilled(victim)) killed.emplace_back(victim);
}

void EntityManager::OnDeath(HitEntity& victim) {
    const Ref<HitEntity> player = Player();
    if (player && victim.LastHitOwner == player && player.Get() != &victim) PlayerKill.Raise(victim);
    std::erase_if(living, [&](const Ref<HitEntity>& entry) { return !entry || entry.Get() == &victim; });
    OnDeath(victim.GetObject());
}

bool EntityManager::EntityWasKilled(const SceneObject& entity) const {
    return std::ranges::any_of(killed, [&](const Ref<SceneObject>& victim) {
        return victim && victim->GetTransform().IsWithin(entity.GetTransform());
    });
}

bool EntityManager::IsLiving(const HitEntity& entity) const {
    return Holds(living, entity);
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

void EntityManager::OverallAlarm(const Ref<HitEntity>& disturber, const Ref<HitEntity>& victim, Vec3 position,
                                 float range) {
    if (!disturber) return;
    const auto last = lastAlarmTime.find(disturber);
    if (last != lastAlarmTime.end() && Time::Now() - last->second < AlarmRepeatTime) return;
    lastAlarmTime[disturber] = Time::Now();
    Alarm.Raise(disturber, victim, position, range);
}

}  // namespace Game::Character::Extras
