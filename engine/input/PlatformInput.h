#pragma once

#include <span>
#include <string_view>

#include "engine/input/Keys.h"
#include "engine/input/Touch.h"

/// The current frame's keyboard, mouse and touches, and the named axes and buttons bound over them (see
/// `InputSystem`). Positions are pixels from the bottom left of the screen.
namespace Engine::PlatformInput {

bool IsKeyHeld(Key key);
bool KeyWentDown(Key key);
bool KeyWentUp(Key key);

Vec2 MousePosition();
bool IsMouseButtonHeld(MouseButton button);
bool MouseButtonWentDown(MouseButton button);
bool MouseButtonWentUp(MouseButton button);

std::span<const Touch> Touches();
int TouchCount();

float Axis(std::string_view name);
float RawAxis(std::string_view name);
bool IsButtonHeld(std::string_view name);
bool ButtonWentDown(std::string_view name);
bool ButtonWentUp(std::string_view name);

}  // namespace Engine::PlatformInput
