/*
 * Registers the component with the audio system when enabled and removes it when disabled, if that
 * system exists.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace Engine {

void AudioListener::OnEnable() {
    World::Get<AudioSystem>().AddListener(*this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* system = World::Find<AudioSystem>()) system->RemoveListener(*this);
}

}  // namespace Engine
