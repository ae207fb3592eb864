#pragma once

#include "game/Game.h"

namespace Game {

/// The player's trigger that notices what it can use nearby; pick-ups recognise the player by it.
class CharacterSensor final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
};

/// Marks an object as a source that character sensors react to.
class CharacterSource final : public Component {};

}  // namespace Game
