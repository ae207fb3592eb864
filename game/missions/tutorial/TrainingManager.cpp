/*
 * Resets the tutorial's stored progress by clearing its single array in the save store.
 */
#include "game/missions/tutorial/TrainingManager.h"

#include "game/core/save/BaseProfile.h"

namespace Game::GlobalComponent::Training {

void TrainingManager::ClearCompletedTrainingsInfo() {
    BaseProfile::ClearArray(CompletedTrainingsArray);
}

}  // namespace Game::GlobalComponent::Training
