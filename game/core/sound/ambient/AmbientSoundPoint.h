#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"

namespace Engine {
class AudioSource;
class BoxCollider;
}  // namespace Engine

namespace Game {

/// A zone of the city with its own ambient loops (surf, birds, traffic) that start when the player comes near and fade
/// between a low and a high level. A zone hands over to the zones nested inside it: while one of them plays, the
/// outer one fades down to its low level.
class AmbientSoundPoint final : public Component {
public:
    enum class ZoneType { Sphere = 0, Box = 1 };

    /// One loop of the zone.
    struct AmbientPoint {
        std::string Name;
        Ref<Engine::AudioSource> AudioSource;  ///< The pooled sound object's, made for it at start-up.
        float CurrentVolume = 0;               ///< The faded level, between `MinVolume` and `MaxVolume`.
        AudioClip AmbientSound;
        float MaxVolume = 1;
        float MinVolume = 0;
    };

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr const char* PointsParetName = "AudioSorses";
    static constexpr float MuteLerpSpeed = 0.5f;  ///< Share of the remaining way per second.
    static constexpr float DetectTimeOut = 0.5f;  ///< Seconds between detection passes.
    static constexpr float MuteLerpSensitivity =
        0.9f;                                ///< Share of `SwitchingDistance` beyond which the zone fades down.
    static constexpr float SwithOfset = 20;  ///< Metres beyond a box's size at which its trigger wakes.

    ZoneType CurrZoneType = ZoneType::Sphere;
    float SwitchingDistance = 10;  ///< Metres from the zone's position; a box zone takes the mean of its sides.
    Vec3 BoxRect{10};              ///< Metres, the box's size in its own space.
    Ref<const SceneObject> AmbiantPointPrefab;  ///< Template of a sound object with an audio source.
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;
    Ref<BoxCollider> BoxTrigger;  ///< Made at start-up for a box zone.

    /// Whether the zone fades toward its low levels: the player is near its edge, or a nested zone plays.
    bool IsMuting() const { return muting; }
    /// The game-sound volume every source is scaled by.
    float GameSoundVolume() const { return currentVolume; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Init();
    void MakeSoundObjects();
    void MakeBoxTrigger();
    Routine Detect();
    void DetectSphere(float distance);
    void WakeBoxTrigger(bool near);
    bool ChildTest() const;
    float DistanceToPlayer() const;

    void StartPlaying();
    void StopPlaying();
    void FollowGameSound(float value);
    /// One frame of fading toward the low levels (`mute`) or the high ones; false once every point has arrived.
    bool Mute(bool mute);
    Routine SoftStop();

    Ref<Transform> player;
    Ref<Transform> pointsParent;
    bool muting = false;
    std::vector<Ref<AmbientSoundPoint>> ambientSoundPoints;  ///< The zones of its own tree, itself included.
    float currentVolume = 1;
    RoutineId softStop{};
    RoutineId detection{};
    bool initialised = false;              ///< Its sound objects are made.
    std::set<Ref<Collider>> playerInside;  ///< The player's colliders inside the box.

    static inline int ambiantSoundLayer = -1;
};

/// Keeps a box zone's trigger reporting a body that stays inside it.
class ActivateOnTriggerStayHack final : public Component {
private:
    void OnTriggerStay(Collider& /*other*/) override {}
};

}  // namespace Game
