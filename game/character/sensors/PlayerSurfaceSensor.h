#pragma once

#include "game/character/sensors/SurfaceSensor.h"

namespace Game {

class Player;
class UnderwaterEffect;

/// The player's surface sensor: it also drowns the player in a sunk vehicle and tells the underwater effect where
/// the surface is.
class PlayerSurfaceSensor final : public SurfaceSensor {
public:
    Ref<Game::Player> player;
    Ref<UnderwaterEffect> underwaterEffect;

    /// Probes once and installs the player's resurrection handler with the death manager.
    void Init() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
};

}  // namespace Game
