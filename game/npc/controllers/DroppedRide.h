#pragma once

#include "game/Game.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Game::Enemy {

/// The board or bicycle a rider lost when he turned to fight. It lies where it fell and is cleared away once its
/// sector is switched off, so that a long game does not fill the streets with loose boards.
///
/// It is let go where it was, round the legs of the man who rode it: for its first moment it passes through people,
/// so that it falls away from him rather than being flung out of his body.
class DroppedRide final : public Component {
public:
    static constexpr float CheckPeriod = 2;       ///< Seconds of game time between checks of the sector.
    static constexpr float ClearOfRiderTime = 1;  ///< Seconds before it meets people again.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void RemoveIfOutOfSectors();

    SlowUpdateProc slowUpdateProc;
    int solidLayer = 0;     ///< Its own layer, taken back once it has fallen clear.
    float passingTime = 0;  ///< Seconds left of passing through people.
};

}  // namespace Game::Enemy
