#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/sound/TypeOfSound.h"

namespace Game {

/// Plays one-shot sounds at places in the world on pooled sound objects: by kind, by configured name, or a clip
/// given directly. Every point sound follows the game-sound volume, so nothing is heard while the game is paused.
class PointSoundManager final : public Component {
public:
    /// One configured sound of the scene.
    struct AudioClipConfig {
        std::string name;
        Ref<const SceneObject> specificPointSound;  ///< The sound object to play it on; none for the default.
        AudioClip clip;
        float volume = 1;  ///< A factor on the point-sound volume.
        TypeOfSound type = TypeOfSound::None;
    };

    Ref<const SceneObject> pointSound;          ///< Template of the default sound object, with an audio source.
    Ref<const SceneObject> SamplePointSound3D;  ///< Template of the sound object for explicitly 3D sounds.
    float Volume = 1;                           ///< A factor on every point sound.
    std::vector<AudioClipConfig> AudioClips;

    /// The registered service; without one it logs an error and answers none.
    static Ref<PointSoundManager> Instance();
    /// The registered service, else one in the scene, else none, without a word: for the sounds that a scene may do
    /// without, asked at each hit and shot.
    static Ref<PointSoundManager> Find();

    /// A random configured clip of the kind; "Wrong type" is logged when none is configured.
    void PlaySoundAtPoint(Vec3 position, TypeOfSound kind);
    /// The clip at the point-sound volume times `soundVolume`, on the default sound object.
    void PlaySoundAtPoint(Vec3 position, const AudioClip& clip, float soundVolume);
    /// The last configured clip of that exact name; "Wrong sound name" is logged when there is none.
    void PlaySoundAtPoint(Vec3 position, const std::string& soundName);
    /// On `specificPointSound` when given, else on the default sound object.
    void PlayCustomClipAtPoint(Vec3 position, const AudioClip& clip, const Ref<const SceneObject>& specificPointSound);
    void Play3DSoundOnPoint(Vec3 position, const AudioClip& clip);
    /// Takes a sound object from its pool, plays the clip on it and gives it back when the clip has ended. A missing
    /// clip plays nothing.
    void PlaySound(const AudioClip& clip, Vec3 position, float volume,
                   const Ref<const SceneObject>& specificPointSound);

    /// The factor applied to every point sound now: `Volume` times the game-sound volume.
    float CurrentVolume() const { return currentVolume; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    float currentVolume = 1;

    static inline Ref<PointSoundManager> instance;
};

}  // namespace Game
