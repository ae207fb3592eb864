/*
 * Turns scripted gestures into input system events and lets frames pass between them where a
 * gesture needs time. The `down` map holds each finger's last position, which is what tells a
 * valid move or release from a script's mistake.
 */
#include "tools/harness/Fingers.h"

#include <algorithm>
#include <cmath>

#include "engine/input/InputSystem.h"

namespace Harness {
namespace {

InputSystem& Input() {
    return World::Get<InputSystem>();
}

}  // namespace

void Fingers::Touch(int finger, Vec2 position) {
    // Thrown before the map or the input system changes, so a refused touch leaves both as they
    // were.
    if (down.contains(finger)) throw std::logic_error(fmt::format("Finger {} is already down", finger));
    down[finger] = position;
    Input().FingerDown(finger, position);
}

void Fingers::MoveTo(int finger, Vec2 position) {
    if (!down.contains(finger)) throw std::logic_error(fmt::format("Finger {} is not down", finger));
    down[finger] = position;
    Input().FingerMoved(finger, position);
}

void Fingers::Drag(int finger, Vec2 to, double seconds) {
    if (!down.contains(finger)) throw std::logic_error(fmt::format("Finger {} is not down", finger));
    const Vec2 from = down[finger];
    // At 60 frames a second, 0.25 seconds gives 15 steps, the last with fraction 15/15. Zero
    // seconds still gives one step and one frame.
    const int steps = std::max(1, static_cast<int>(std::lround(seconds * stage.FramesPerSecond)));
    for (int step = 1; step <= steps; ++step) {
        MoveTo(finger, LerpUnclamped(from, to, float(step) / float(steps)));
        stage.AdvanceFrames(1);
    }
}

void Fingers::Release(int finger) {
    const auto found = down.find(finger);
    if (found == down.end()) throw std::logic_error(fmt::format("Finger {} is not down", finger));
    // The lift is reported where the finger last was, and before the erase, which invalidates
    // `found`.
    Input().FingerUp(finger, found->second);
    down.erase(found);
}

void Fingers::Tap(Vec2 position) {
    // Counts up past fingers already held: with 1000 down, the tap uses 1001.
    int finger = 1000;
    while (down.contains(finger)) ++finger;
    Touch(finger, position);
    stage.AdvanceFrames(1);
    Release(finger);
    stage.AdvanceFrames(1);
}

void Fingers::PressKey(Key key) {
    Input().KeyChanged(key, true);
}

void Fingers::ReleaseKey(Key key) {
    Input().KeyChanged(key, false);
}

void Fingers::TapKey(Key key) {
    PressKey(key);
    // The frame between lets the press be seen before the release arrives.
    stage.AdvanceFrames(1);
    ReleaseKey(key);
    stage.AdvanceFrames(1);
}

void Fingers::MoveMouse(Vec2 position) {
    Input().MouseMovedTo(position);
}

void Fingers::PressMouse(MouseButton button) {
    Input().MouseButtonChanged(button, true);
}

void Fingers::ReleaseMouse(MouseButton button) {
    Input().MouseButtonChanged(button, false);
}

}  // namespace Harness
