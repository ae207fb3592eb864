#pragma once

#include <cstdint>
#include <span>

#include "engine/input/InputBindings.h"
#include "engine/input/Keys.h"
#include "engine/input/SwitchStates.h"
#include "engine/input/TouchTracker.h"
#include "engine/scene/System.h"

namespace Engine {

/// The keyboard, the mouse and the touch screen as each frame sees them, and the named axes and buttons over them.
///
/// The platform's events and scripted ones enter through the same calls, at any time; they take effect when the next
/// frame polls its input, so a frame sees one consistent state. Positions are pixels from the bottom left.
class InputSystem final : public System {
public:
    /// The left mouse button puts a finger down where the pointer is, so a desktop plays like a touch screen.
    bool MouseActsAsFinger = true;

    // The entry points.
    void KeyChanged(Key key, bool down) { keys.Change(static_cast<int>(key), down); }
    void MouseMovedTo(Vec2 position);
    void MouseButtonChanged(MouseButton button, bool down);
    /// Notches; positive away from the user.
    void MouseWheelTurned(float notches) { pendingWheel += notches; }
    /// `finger` is the platform's name for a finger, unique while it is down.
    void FingerDown(std::int64_t finger, Vec2 position) { touchTracker.Down({false, finger}, position); }
    void FingerMoved(std::int64_t finger, Vec2 position) { touchTracker.Move({false, finger}, position); }
    void FingerUp(std::int64_t finger, Vec2 position) { touchTracker.Up({false, finger}, position); }
    void FingerCancelled(std::int64_t finger) { touchTracker.Cancel({false, finger}); }
    /// Lets go of every key and button and cancels every touch, as when the program loses the screen.
    void LetGoOfEverything();

    // This frame's state.
    bool IsKeyHeld(Key key) const { return keys.IsHeld(static_cast<int>(key)); }
    bool KeyWentDown(Key key) const { return keys.WentDown(static_cast<int>(key)); }
    bool KeyWentUp(Key key) const { return keys.WentUp(static_cast<int>(key)); }
    Vec2 MousePosition() const { return mousePosition; }
    /// Pixels since the last frame.
    Vec2 MouseDelta() const { return mouseDelta; }
    /// Notches since the last frame.
    float MouseWheel() const { return wheel; }
    bool IsMouseButtonHeld(MouseButton button) const { return mouseButtons.IsHeld(static_cast<int>(button)); }
    bool MouseButtonWentDown(MouseButton button) const { return mouseButtons.WentDown(static_cast<int>(button)); }
    bool MouseButtonWentUp(MouseButton button) const { return mouseButtons.WentUp(static_cast<int>(button)); }
    /// Every finger on the screen, including those that lifted since the last frame, in the order they came down.
    std::span<const Touch> Touches() const { return touchTracker.Touches(); }

    InputBindings& Bindings() { return bindings; }
    const InputBindings& Bindings() const { return bindings; }

private:
    void BeginFrame() override;
    void OnPause(bool paused) override;

    SwitchStates<KeyCount> keys;
    SwitchStates<MouseButtonCount> mouseButtons;
    TouchTracker touchTracker;
    InputBindings bindings;
    Vec2 queuedMousePosition;  ///< The latest position the platform reported.
    Vec2 mousePosition;        ///< This frame's.
    Vec2 mouseDelta;
    float pendingWheel = 0;
    float wheel = 0;
    bool mouseFingerDown = false;  ///< Whether the left button's finger was last put down or lifted, as queued.
};

}  // namespace Engine
