#include "game/npc/factions/FactionsManager.h"

#include "game/core/save/BaseProfile.h"

namespace Game::Factions {

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace Game::Factions
