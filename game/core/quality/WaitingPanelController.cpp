/*
 * Shows a panel at once, runs the given callback two frames later and hides the panel by a frame
 * count that `OnAfterFrame` checks.
 */
#include "game/core/quality/WaitingPanelController.h"

namespace Game {

Ref<WaitingPanelController> WaitingPanelController::Instance() {
    if (!instance) instance = FindInScene<WaitingPanelController>();
    return instance;
}

void WaitingPanelController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WaitingPanelController::StartWaiting(std::function<void()> callback) {
    if (PanelWaiting) PanelWaiting->SetActive(true);
    // A later call moves the end on: started at frame 100, the panel hides at 110.
    timer = Time::FrameCount() + ShownFrames;
    StartRoutine(RunAfterTwoFrames(std::move(callback)));
}

// Taken by value, so that the coroutine keeps the callback alive across its waits.
Routine WaitingPanelController::RunAfterTwoFrames(std::function<void()> callback) {
    co_await EndOfFrame();
    co_await EndOfFrame();
    callback();
}

void WaitingPanelController::OnAfterFrame() {
    if (timer == 0 || Time::FrameCount() < timer) return;
    if (PanelWaiting) PanelWaiting->SetActive(false);
    timer = 0;
}

}  // namespace Game
