/*
 * Collects queued input and turns it into one frame's state. Events change only queues and pending
 * values; BeginFrame then advances the keys, buttons and touches, latches the pointer and wheel,
 * and updates the bindings.
 */
#include "engine/input/InputSystem.h"

#include "engine/scene/Time.h"

namespace Engine {

void InputSystem::MouseMovedTo(Vec2 position) {
    queuedMousePosition = position;
    if (mouseFingerDown) touchTracker.Move({true, 0}, position);
}

void InputSystem::MouseButtonChanged(MouseButton button, bool down) {
    mouseButtons.Change(static_cast<int>(button), down);
    if (button != MouseButton::Left || !MouseActsAsFinger || down == mouseFingerDown) return;
    mouseFingerDown = down;
    if (down) {
        touchTracker.Down({true, 0}, queuedMousePosition);
    } else {
        touchTracker.Up({true, 0}, queuedMousePosition);
    }
}

void InputSystem::LetGoOfEverything() {
    keys.ReleaseAll();
    mouseButtons.ReleaseAll();
    touchTracker.CancelAll();
    // Later pointer moves and the button's real release then send nothing to the cancelled finger.
    mouseFingerDown = false;
}

void InputSystem::BeginFrame() {
    keys.BeginFrame();
    mouseButtons.BeginFrame();
    touchTracker.BeginFrame(Time::RealNow());
    mouseDelta = queuedMousePosition - mousePosition;
    mousePosition = queuedMousePosition;
    wheel = std::exchange(pendingWheel, 0.0f);
    // Last, because the bindings read the keys, mouse delta and wheel set just above.
    bindings.Update(*this, Time::RealDelta());
}

void InputSystem::OnPause(bool paused) {
    if (paused) LetGoOfEverything();
}

}  // namespace Engine
