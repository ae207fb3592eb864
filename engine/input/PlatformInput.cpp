/*
 * Forwards each free function to the world's InputSystem, the named axes and buttons through its
 * Bindings, and keeps no state of its own.
 */
#include "engine/input/PlatformInput.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace Engine::PlatformInput {
namespace {

// Looked up on each call instead of being kept, so no stored reference can go stale; const,
// because these functions only read.
const InputSystem& Input() {
    return World::Get<InputSystem>();
}

}  // namespace

bool IsKeyHeld(Key key) {
    return Input().IsKeyHeld(key);
}
bool KeyWentDown(Key key) {
    return Input().KeyWentDown(key);
}
bool KeyWentUp(Key key) {
    return Input().KeyWentUp(key);
}

Vec2 MousePosition() {
    return Input().MousePosition();
}
bool IsMouseButtonHeld(MouseButton button) {
    return Input().IsMouseButtonHeld(button);
}
bool MouseButtonWentDown(MouseButton button) {
    return Input().MouseButtonWentDown(button);
}
bool MouseButtonWentUp(MouseButton button) {
    return Input().MouseButtonWentUp(button);
}

// The span views the tracker's own list, which is rebuilt at each frame's start, so copy a touch
// to keep it longer.
std::span<const Touch> Touches() {
    return Input().Touches();
}
int TouchCount() {
    return static_cast<int>(Input().Touches().size());
}

float Axis(std::string_view name) {
    return Input().Bindings().Axis(name);
}
float RawAxis(std::string_view name) {
    return Input().Bindings().RawAxis(name);
}
bool IsButtonHeld(std::string_view name) {
    return Input().Bindings().IsHeld(name);
}
bool ButtonWentDown(std::string_view name) {
    return Input().Bindings().WentDown(name);
}
bool ButtonWentUp(std::string_view name) {
    return Input().Bindings().WentUp(name);
}

}  // namespace Engine::PlatformInput
