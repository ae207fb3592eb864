#pragma once

#include <span>
#include <string>

#include "game/Game.h"

/// The rows of the developers' parameter editors: each is one line, its label in a column of `labelMaxWidth`, and
/// answers whether the user changed the value. They draw only inside a developer window.
namespace Game::GUIUtils {

inline constexpr float labelMaxWidth = 130;  ///< Pixels of the label column.

/// The value is clamped to min..max afterwards.
bool SliderEdit(const std::string& label, float min, float max, float& value);
/// Truncates the slider's value.
bool SliderEdit(const std::string& label, int min, int max, int& value);
bool Toggle(const std::string& label, bool& value);
bool String(const std::string& label, std::string& value);
/// A text field per component, each read as a number. A field that does not read stops the reading there: those
/// before it keep their new values, it and those after it their old ones.
bool Vector2(const std::string& label, Vec2& value);
bool Vector3(const std::string& label, Vec3& value);
/// A full-width rule under the label.
void Separator(const std::string& label, float height);

/// Reads the components from their field texts in order, stopping at the first that is no number, and says whether
/// the vector moved by a noticeable amount (a squared distance of 1e-10 or more).
bool ReadComponents(std::span<const std::string> fields, std::span<float> components);

}  // namespace Game::GUIUtils
