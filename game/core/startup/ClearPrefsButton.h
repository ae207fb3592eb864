#pragma once

#include "game/Game.h"

namespace Game {

/// A developer's button that wipes everything the game has stored.
class ClearPrefsButton final : public Component {
public:
    void Click();
};

}  // namespace Game
