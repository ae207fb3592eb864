#pragma once

#include "game/Game.h"

namespace Game {

/// The screen effect shown while the camera is below the water surface that the player's sensor last found.
class UnderwaterEffect final : public Component {
public:
    float depth = -1000;  ///< World y of the water surface near the player.

    /// The stored effect, else the one in the scene; none when there is none.
    static Ref<UnderwaterEffect> Instance() {
        if (!instance) instance = FindInScene<UnderwaterEffect>();
        return instance;
    }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<UnderwaterEffect> instance;
};

}  // namespace Game
