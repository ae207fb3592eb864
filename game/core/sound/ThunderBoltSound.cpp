/*
 * Counts down by frame time and at zero plays the source, then restarts the full interval.
 */
#include "game/core/sound/ThunderBoltSound.h"

#include "engine/audio/AudioSource.h"

namespace Game {

void ThunderBoltSound::OnFrame() {
    time -= Time::Delta();
    if (time > 0) return;
    if (thunderSource) thunderSource->Play();
    time = static_cast<float>(timertlimit);
}

}  // namespace Game
