#pragma once

#include "game/Game.h"

namespace Game::Vehicle {

/// The NPC who sits at the wheel of a traffic or police car. Driver templates carry one; the traffic manager seats
/// it in the car it spawns.
class DummyDriver : public Component {};

}  // namespace Game::Vehicle
