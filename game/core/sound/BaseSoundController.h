#pragma once

#include "game/Game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// Keeps a scene audio source at the volume the settings give it, from its first frame on.
class BaseSoundController : public Component {
public:
    Ref<AudioSource> audioSource;  ///< Taken from the object when not set.
    bool isPlaySound = true;       ///< Off leaves the source alone altogether.
    float VolumeEffect = 1;        ///< A factor on the volume.
    bool IsInGameSound = false;    ///< Follows the game-sound volume, which pausing mutes, instead of the sound one.
    bool IsMusicPlayer = false;    ///< Also scaled by the music volume.

private:
    void OnFirstFrame() override;

    void ApplyVolume(float soundValue);
};

}  // namespace Game
