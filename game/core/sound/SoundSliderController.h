#pragma once

#include "game/Game.h"
#include "game/core/sound/SoundType.h"

namespace Game {

/// Shows a volume on the settings screen's slider of its object when the screen is made.
class SoundSliderController final : public Component {
public:
    Game::SoundType SoundType = Game::SoundType::Sound;

private:
    void OnCreate() override;
};

}  // namespace Game
