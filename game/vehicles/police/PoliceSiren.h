#pragma once

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
class AudioSource;
}

namespace Game::Vehicle {

class DummyDriver;

/// The siren of a police car: while an officer sits at its wheel it wails, its roof lights take turns red and blue,
/// and so do its marks on the mini-map; it stops when he gets out or the car goes back to its pool.
class PoliceSiren final : public Component, public IInitable {
public:
    static constexpr int ChangeMarkerWaitingFrame = 15;  ///< Frames between swaps of the map marks.
    static constexpr float DriverCheckDelay = 0.2f;      ///< Seconds after the car is taken, once its driver sits.

    Ref<SceneObject> BlueLight, RedLight;
    Ref<SceneObject> BlueMark, RedMark;
    float ChangeLightTime = 0.5f;  ///< Seconds between swaps of the roof lights.
    bool isPlaySiren = true;       ///< False keeps the siren silent while the lights flash.
    Ref<AudioSource> SirenAudioSource;
    AudioClip SirenSound;

    bool IsWorking() const { return working; }
    bool RedLightOn() const { return activeRedLight; }
    bool RedMarkOn() const { return activeRedMark; }

    void Init() override;
    void DeInit() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void InitDummyDriver();
    void SwapLights();
    Routine SwapMarks();

    bool working = false;
    bool activeRedLight = false;
    bool activeRedMark = false;
    SlowUpdateProc slowUpdateProc;
    Ref<DummyDriver> currentDummyDriver;
};

}  // namespace Game::Vehicle
