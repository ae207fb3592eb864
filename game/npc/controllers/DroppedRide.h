#pragma once

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game::Enemy {

/// The board or bicycle a rider lost when he turned to fight. It lies where it fell and is cleared away once its
/// sector is switched off, so that a long game does not fill the streets with loose boards.
class DroppedRide final : public Component {
public:
    static constexpr float CheckPeriod = 2;  ///< Seconds of game time between checks of the sector.

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }
    void RemoveIfOutOfSectors();

    SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::Enemy
