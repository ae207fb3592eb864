#pragma once

#include <map>

#include "engine/input/Keys.h"
#include "tools/harness/Stage.h"

namespace Harness {

/// Scripted fingers, keys and mouse. They enter where the platform's events do, so a test acts as a player's hands
/// would. Positions are pixels from the bottom left of the screen; a finger is named by any number, as the platform
/// names them, and the engine gives it its own id. Only the calls that say so let time pass.
class Fingers {
public:
    explicit Fingers(Stage& stage) : stage(stage) {}

    /// Puts a finger down.
    void Touch(int finger, Vec2 position);
    void MoveTo(int finger, Vec2 position);
    /// Moves a finger that is down to `to` in even steps, one a frame, over `seconds` of frames.
    void Drag(int finger, Vec2 to, double seconds = 0.25);
    void Release(int finger);
    /// A finger that is not down comes down for one frame and lifts, and one more frame shows the lift.
    void Tap(Vec2 position);
    bool IsDown(int finger) const { return down.contains(finger); }

    void PressKey(Key key);
    void ReleaseKey(Key key);
    /// Down for one frame, then up for one.
    void TapKey(Key key);

    void MoveMouse(Vec2 position);
    void PressMouse(MouseButton button = MouseButton::Left);
    void ReleaseMouse(MouseButton button = MouseButton::Left);

private:
    Stage& stage;
    std::map<int, Vec2> down;  ///< Where each finger that is down is.
};

}  // namespace Harness
