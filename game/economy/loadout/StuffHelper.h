#pragma once

#include <vector>

#include "game/Game.h"
#include "game/economy/items/SkinSlot.h"

namespace Game::Items {

class GameItemClothes;

/// Where a character model wears things: a placeholder for each accessory slot, and the complete costumes of which
/// one is shown at a time.
class StuffHelper final : public Component {
public:
    Ref<Transform> HatPlaceholder, GlassPlaceholder, MaskPlaceholder;
    Ref<Transform> LeftBraceletPlaceholder, RightBraceletPlaceholder, LeftHucklePlaceholder, RightHucklePlaceholder;
    Ref<Transform> LeftPalmPlaceholder, RightPalmPlaceholder, LeftToePlaceholder, RightToePlaceholder;
    std::vector<Ref<GameItemClothes>> DefaultClotheses;
    std::vector<Ref<SceneObject>> CompleteCostumes;  ///< By costume index.

    /// The placeholder of an accessory slot; none for a body slot.
    Ref<Transform> GetPlaceholder(SkinSlot slot) const;
};

}  // namespace Game::Items
