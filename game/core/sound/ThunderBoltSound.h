#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// Rolls thunder now and then: first 5 s after it starts, then every `timertlimit` seconds of game time.
class ThunderBoltSound final : public Component {
public:
    static constexpr float FirstDelay = 5;

    int timertlimit = 30;  ///< Seconds between rolls.
    Ref<AudioSource> thunderSource;

private:
    void OnCreate() override { time = FirstDelay; }
    void OnFrame() override;

    float time = FirstDelay;  ///< Seconds until the next roll.
};

}  // namespace Game
