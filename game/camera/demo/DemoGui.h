#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "game/Game.h"

namespace Engine {
class Texture;
}

/// The small immediate-mode interface of the camera-kit demonstrations: labelled buttons, toggles and boxes drawn
/// over the scene every frame they are asked for. Rectangles are pixels from the top left of the screen. A button
/// answers true in the frame a finger (or the mouse) that came down on it lifts on it.
namespace Game::DemoGui {

bool Button(Vec4 rect, std::string_view label);
/// Flips `value` when clicked, and answers it.
bool Toggle(Vec4 rect, bool& value, std::string_view label);
/// A dark box with one line of text after another.
void Box(Vec4 rect, std::span<const std::string> lines);
/// A picture stretched over the rectangle; nothing without one.
void Picture(Vec4 rect, const std::shared_ptr<Engine::Texture>& texture);
/// Lines of white text from the top left of the rectangle, `size` pixels to the em.
void Text(Vec4 rect, std::string_view text, float size);

}  // namespace Game::DemoGui
