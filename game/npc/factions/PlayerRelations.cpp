/*
 * Stores a standing as one number and derives the relation from it, so that a relation once set
 * reads back the same.
 */
#include "game/npc/factions/PlayerRelations.h"

namespace Game::Factions {

Relations PlayerRelations::CurrentRelations() const {
    // Both thresholds are inclusive: -10 is already hostile, while -9.9 is still neutral.
    if (RelationValue <= HostileValue) return Relations::Hostile;
    if (RelationValue >= FriendlyValue) return Relations::Friendly;
    return Relations::Neutral;
}

void PlayerRelations::SetCurrentRelations(Relations relations) {
    switch (relations) {
        case Relations::Friendly: RelationValue = FriendlyValue; break;
        case Relations::Neutral: RelationValue = 0; break;
        case Relations::Hostile: RelationValue = HostileValue; break;
    }
}

}  // namespace Game::Factions
