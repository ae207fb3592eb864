#pragma once

#include "game/monetisation/offers/FreeGoldPanelType.h"

namespace Game {

/// Which offer the free-gold panel shows when it opens next.
class FreeGoldPanelManager {
public:
    static inline FreeGoldPanelType typeOfPanel = FreeGoldPanelType::SimpleGems;
};

}  // namespace Game
