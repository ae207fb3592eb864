#pragma once

#include "engine/animation/StateBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "game/core/sound/TypeOfSound.h"

namespace Game {

/// Plays its clip at the animated object when its state is entered, on the default point-sound object.
class PlaySoundOnAnimation final : public Engine::StateBehaviour {
public:
    Engine::AudioClip sound;

    void OnEnter(Engine::Animator& animator, const Engine::StateInfo& state, int layer) override;
};

/// Plays a sound of its kind at the animated object when its state is entered.
class PlaySoundTypeOnAnimation final : public Engine::StateBehaviour {
public:
    TypeOfSound soundType = TypeOfSound::None;

    void OnEnter(Engine::Animator& animator, const Engine::StateInfo& state, int layer) override;
};

}  // namespace Game
