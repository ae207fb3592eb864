#include "game/npc/factions/FactionsManager.h"

#include "game/core/save/BaseProfile.h"

namespace Game::Factions {

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player || targetFaction == Faction::Player) return Relations::Neutral;
    const auto pair = [&](Faction a, Faction b) {
        return (entityFaction == a && targetFaction == b) || (entityFaction == b && targetFaction == a);
    };
    return pair(Faction::Civilian, Faction::Police) ? Relations::Friendly : Relations::Neutral;
}

}  // namespace Game::Factions
