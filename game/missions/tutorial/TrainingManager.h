#pragma once

#include <string_view>

namespace Game::GlobalComponent::Training {

/// Tutorial hints, and the names of those the player has completed.
class TrainingManager {
public:
    /// The save-store array of completed hint names.
    static constexpr std::string_view CompletedTrainingsArray = "CompletedTrainingsArray";

    /// Forgets the stored completed hints, so that every hint may be shown again.
    static void ClearCompletedTrainingsInfo();
};

}  // namespace Game::GlobalComponent::Training
