#pragma once

#include "game/Game.h"

namespace Game {

class AnimationController;
class Player;
class SurfaceSensor;
namespace Weapons {
class WeaponController;
}

/// Wires a player object once it exists: its motor, weapon holder, body and surface sensor, in that order.
class PlayerInitializer final : public Component {
public:
    Ref<AnimationController> PlayerAm;
    Ref<Weapons::WeaponController> PlayerWc;
    Ref<Player> PlayerStatus;
    Ref<SurfaceSensor> WaterSensor;  ///< Among the body's children when not set.

    void Initialaize();
};

}  // namespace Game
