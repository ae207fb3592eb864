#pragma once

#include "engine/audio/AudioClip.h"

namespace Content::Powers {

/// A voice for each power and for what it does to its victim.
struct PowerSounds {
    Engine::AudioClip LaserHum, LaserSizzle;  ///< The beam's drone, looped; its bite on whatever it touches.
    Engine::AudioClip FlameRoar, FlameScorch;
    Engine::AudioClip NetThwip, NetWrap;  ///< The throw; the net closing on its man.
    Engine::AudioClip BalloonSqueak, BalloonTie;
    Engine::AudioClip BubbleBlow, BubbleGulp;
    Engine::AudioClip Pop;  ///< A balloon or a bubble that bursts.
};

/// Made once.
const PowerSounds& Sounds();

}  // namespace Content::Powers
