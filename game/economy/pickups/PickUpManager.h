#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::PickUps {

/// Knows which pick-ups the player has taken. A pick-up is named by its object.
class PickUpManager {
public:
    /// Made on first use; it holds only references, so it may outlive a world.
    static PickUpManager& Instance();

    void OnPickupTaken(SceneObject& pickup);
    /// Whether the player took the pick-up, or one inside its tree, since it was last placed.
    bool PickupWasTaked(const SceneObject& pickup) const;
    /// A pick-up placed anew has not been taken.
    void OnPickupPlaced(const SceneObject& pickup);

private:
    std::vector<Ref<SceneObject>> taken;
};

}  // namespace Game::PickUps
