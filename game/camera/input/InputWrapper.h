#pragma once

#include <string_view>

#include "game/Game.h"

/// The reads of the kit presets: from the kit touch layer while `Mobile` is set, else from the platform's named axes
/// and buttons.
namespace Game::InputWrapper {

/// Copied from the input hub at every update.
inline bool Mobile = false;

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);
bool GetButtonUp(std::string_view name);

/// Gestures of the kit touch layer; 0 or zero without it.
float GetZoom(std::string_view name);
float GetRotation(std::string_view name);
Vec2 GetPan(std::string_view name);

}  // namespace Game::InputWrapper
