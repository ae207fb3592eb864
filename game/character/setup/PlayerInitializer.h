#pragma once

#include "game/Game.h"

namespace Game {

/// Wires a player object once it exists: its motor, weapon holder, body and surface sensor, in that order.
class PlayerInitializer final : public Component {
public:
    void Initialaize();
};

}  // namespace Game
