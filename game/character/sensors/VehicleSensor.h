#pragma once

#include "game/Game.h"

namespace Game {

/// The player's trigger that reports the vehicles it touches to the interactions manager, which offers the nearest.
/// It reaches further than the character sensor, whose small ball pick-ups answer to.
class VehicleSensor final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
