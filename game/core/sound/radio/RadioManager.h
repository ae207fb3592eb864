#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Engine {
class AudioSource;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Game {

/// The radio of the vehicle the player drives: stations of music clips, one of them chosen at random when the player
/// gets in, stepped through with the "Radio" axis. Every station goes on as if it had kept playing while the player
/// listened to another one.
class RadioManager final : public Component {
public:
    struct RadioStation {
        std::string Name;
        std::shared_ptr<const Engine::Sprite> LogoSprite;
        std::vector<AudioClip> AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;  ///< It has been heard.
        float LastTime = 0;           ///< Seconds of game time when the player left it.
        float LastClipTime = 0;       ///< Seconds into its clip at that moment.
    };

    /// Seconds short of a clip's end at which a resumed or random start is no longer worth it.
    static constexpr float ClipOffset = 1.5f;

    Ref<SceneObject> RadioPanel;
    Ref<Image> RadioLogoImage;
    Ref<Label> RadioNameText;
    std::vector<RadioStation> Stations;
    bool BlockRadio = false;  ///< Set while a timed quest plays its own tune.

    /// The last one made.
    static Ref<RadioManager> Instance() { return instance; }

    /// A random station starts; nothing happens while blocked or without stations.
    void EnableRadio();
    void DisableRadio();
    void NextStation();
    void PrevStation();

    bool IsPlaying() const { return isPlay; }
    int CurrentRadioIndex() const { return currentRadioIndex; }
    AudioSource& GetAudioSource();

    /// A whole number in [start, end) other than `exclusion`; 0 when the range holds one number or none.
    static int GetRandomIndex(int start, int end, int exclusion);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void EnableStation();
    void DisableStation();
    void NextClip();
    /// Starts the current clip at `timeOffset` seconds: a random place for exactly 0, the start for less.
    void TurnClipFromPlace(float timeOffset, bool isStop);
    void ShowStation(const RadioStation& station);

    int currentRadioIndex = 0;
    Ref<AudioSource> audioSource;
    bool isPlay = false;
    float prevRadioInput = 0;  ///< The "Radio" axis in the previous frame.

    static inline Ref<RadioManager> instance;
};

}  // namespace Game
