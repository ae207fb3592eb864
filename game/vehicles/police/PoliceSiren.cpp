/*
 * Starts the siren, roof lights and map marks once a driver is found at the wheel, and ends them
 * through DeInit. The roof lights swap on physics steps, the marks in a routine that counts
 * frames. The driver's exit event leads to the same DeInit as the pool's return.
 */
#include "game/vehicles/police/PoliceSiren.h"

#include "engine/audio/AudioSource.h"
#include "game/vehicles/drivers/DummyDriver.h"

namespace Game::Vehicle {

namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void PoliceSiren::OnCreate() {
    slowUpdateProc = SlowUpdateProc([this] { SwapLights(); }, ChangeLightTime);
    DeInit();
}

void PoliceSiren::Init() {
    if (SirenAudioSource && SirenSound) SirenAudioSource->SetClip(SirenSound);
    // DeInit cancels this call by the same name, so a car returned before the delay is over never
    // starts its siren.
    CallAfter("InitDummyDriver", DriverCheckDelay, [this] { InitDummyDriver(); });
}

void PoliceSiren::DeInit() {
    if (SirenAudioSource) {
        SirenAudioSource->Stop();
        SirenAudioSource->SetClip({});
    }
    Show(BlueLight, false);
    Show(RedLight, false);
    Show(BlueMark, false);
    Show(RedMark, false);
    currentDummyDriver = nullptr;
    working = false;
    StopRoutines();
    CancelCalls("InitDummyDriver");
}

// A police car without an officer at the wheel never sounds.
void PoliceSiren::InitDummyDriver() {
    currentDummyDriver = FindInChildren<DummyDriver>();
    if (!currentDummyDriver) return;
    const Ref<PoliceSiren> self = this;
    // A listener set earlier is kept and called first, so taking over the event doesn't silence
    // it.
    DummyDriver::DummyEvent before = std::move(currentDummyDriver->DummyExitEvent);
    currentDummyDriver->DummyExitEvent = [self, before] {
        if (before) before();
        if (self) self->DeInit();
    };
    if (SirenAudioSource) {
        SirenAudioSource->SetMuted(!isPlaySiren);
        SirenAudioSource->SetLoops(true);
        SirenAudioSource->Play();
    }
    StartRoutine(SwapMarks());
    working = true;
}

void PoliceSiren::OnPhysicsStep() {
    if (working) slowUpdateProc.ProceedOnPhysicsStep();
}

void PoliceSiren::SwapLights() {
    activeRedLight = !activeRedLight;
    Show(RedLight, activeRedLight);
    Show(BlueLight, !activeRedLight);
}

Routine PoliceSiren::SwapMarks() {
    int frames = 0;
    while (true) {
        co_await NextFrame();
        // Fourteen frames are skipped and the fifteenth swaps the marks, after which the count
        // starts again.
        if (++frames < ChangeMarkerWaitingFrame) continue;
        frames = 0;
        activeRedMark = !activeRedMark;
        Show(RedMark, activeRedMark);
        Show(BlueMark, !activeRedMark);
    }
}

}  // namespace Game::Vehicle
