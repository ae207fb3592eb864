#pragma once

#include "game/Game.h"

namespace Game {

/// The settings screen's link to the volumes: the targets of its sliders, and a resend of both stored values to
/// every follower when the screen starts.
class LocalSoundManager final : public Component {
public:
    static void SetSoundVolume(float value);
    static void SetMusicVolume(float value);

private:
    void OnFirstFrame() override;
};

}  // namespace Game
