#include "game/npc/registry/EntityManager.h"

#include <algorithm>

namespace Game::Character::Extras {

EntityManager& EntityManager::Instance() {
    static EntityManager instance;
    return instance;
}

void EntityManager::Register(const SceneObject& entity) {
    std::erase_if(killed, [&](const Ref<SceneObject>& victim) {
        return !victim || victim->GetTransform().IsWithin(entity.GetTransform());
    });
}

void EntityManager::OnDeath(SceneObject& victim) {
    if (!EntityWasKilled(victim)) killed.emplace_back(victim);
}

bool EntityManager::EntityWasKilled(const SceneObject& entity) const {
    return std::ranges::any_of(killed, [&](const Ref<SceneObject>& victim) {
        return victim && victim->GetTransform().IsWithin(entity.GetTransform());
    });
}

}  // namespace Game::Character::Extras
