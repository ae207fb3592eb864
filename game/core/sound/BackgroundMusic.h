#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// The music player. One lives for the whole run and survives scene loads; duplicates that come with a later scene
/// remove themselves. It follows the music volume at `MusicVolumeFactor`.
class BackgroundMusic final : public Component {
public:
    std::vector<AudioClip> Clips;  ///< For the menus.
    AudioClip TimeQuestClip;       ///< Looped while a quest with a time limit runs.
    AudioClip gameplayBGSound;     ///< For the gameplay scene.
    bool PlayBackgroundInGameScene = false;
    float MusicVolumeFactor = 0.5f;

    static Ref<BackgroundMusic> Instance() { return instance; }

    AudioSource& GetAudioSource();

    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    /// The gameplay scene's clip there; elsewhere a random menu clip other than the current one.
    void PlayOther();
    /// Whether the device has been measured, which the menu waits for before it plays music.
    bool HasPlayClips();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void FollowMusicVolume(float value);
    /// What a run in one scene left on the music is undone for the next.
    void OnSceneLoaded(const std::string& scene);

    Ref<AudioSource> thisAudio;
    bool playClips = false;
    bool radioBeforeQuest = false;  ///< The radio played in the vehicle when a timed quest silenced it.

    static inline Ref<BackgroundMusic> instance;
};

}  // namespace Game
