/*
 * Plays one-shot sounds at points in the world on pooled objects. The other play methods choose a
 * clip, a volume and perhaps a sound object, and all end in PlaySound, which borrows an object,
 * starts its source and books its return. Callers multiply currentVolume in themselves, because
 * PlaySound applies the volume it is given unchanged.
 */
#include "game/core/sound/PointSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sound/SoundManager.h"

namespace Game {

Ref<PointSoundManager> PointSoundManager::Instance() {
    if (!instance) Log::Error("PointSoundManager is no initialized");
    return instance;
}

Ref<PointSoundManager> PointSoundManager::Find() {
    // A manager found by the search is not stored, so until OnCreate has run each call searches
    // again.
    return instance ? instance : FindInScene<PointSoundManager>();
}

// The first one wins; later ones still play when called directly.
void PointSoundManager::OnCreate() {
    if (!instance) instance = this;
    SoundManager& sounds = SoundManager::Instance();
    currentVolume = sounds.GetSoundValue() * Volume;
    sounds.GameSoundChanged.Add(this, [this](float value) { currentVolume = Volume * value; });
}

void PointSoundManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, TypeOfSound kind) {
    std::vector<const AudioClipConfig*> matches;
    for (const AudioClipConfig& config : AudioClips) {
        if (config.type == kind) matches.push_back(&config);
    }
    if (matches.empty()) {
        Log::Error("Wrong type");
        return;
    }
    // Entries of the same kind act as variations, one drawn at random. The list has to be
    // non-empty here, which the check above ensures.
    const AudioClipConfig& chosen = *Random().Pick(matches);
    PlaySound(chosen.clip, position, currentVolume * chosen.volume, chosen.specificPointSound);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const AudioClip& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume, nullptr);
}

void PointSoundManager::PlaySoundAtPoint(Vec3 position, const std::string& soundName) {
    const AudioClipConfig* chosen = nullptr;
    for (const AudioClipConfig& config : AudioClips) {
        // The loop runs on after a match, so the last entry wins when several share a name.
        if (config.name == soundName) chosen = &config;
    }
    if (!chosen || !chosen->clip) {
        Log::Error("Wrong sound name");
        return;
    }
    PlaySound(chosen->clip, position, currentVolume * chosen->volume, chosen->specificPointSound);
}

void PointSoundManager::PlayCustomClipAtPoint(Vec3 position, const AudioClip& clip,
                                              const Ref<const SceneObject>& specificPointSound) {
    PlaySound(clip, position, currentVolume, specificPointSound);
}

void PointSoundManager::Play3DSoundOnPoint(Vec3 position, const AudioClip& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::PlaySound(const AudioClip& clip, Vec3 position, float volume,
                                  const Ref<const SceneObject>& specificPointSound) {
    // Tested before the pool is touched, so an empty clip takes no object.
    if (!clip) return;
    const Ref<const SceneObject> prefab = specificPointSound ? specificPointSound : pointSound;
    if (!prefab) {
        Log::Error("PointSoundManager has no sound object to play {} on", clip.Name());
        return;
    }
    PoolManager& pools = PoolManager::Instance();
    SceneObject& sound = pools.GetFromPool(*prefab, position, NoRotation);
    const Ref<AudioSource> source = sound.FindInChildren<AudioSource>();
    if (!source) {
        Log::Error("The sound object {} has no audio source", prefab->Name());
        // Without this the borrowed object would stay out of the pool, as the delayed return below
        // is never reached.
        pools.ReturnToPool(sound);
        return;
    }
    // A pooled object may still carry the clip and volume of its last use, so both are set before
    // it plays.
    source->SetClip(clip);
    source->SetVolume(volume);
    source->Play();
    // The object is lent for exactly the clip's length, 2 s for a 2 s clip.
    pools.ReturnToPoolWithDelay(sound, clip.Length());
}

}  // namespace Game
