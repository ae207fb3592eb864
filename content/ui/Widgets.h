#pragma once

#include <string>
#include <string_view>

#include "content/ui/Skin.h"
#include "engine/canvas/Label.h"
#include "engine/input/Keys.h"

namespace Engine {
class CanvasButton;
class CanvasRect;
class Image;
class Slider;
}  // namespace Engine

/// The widgets every panel is made of, in the skin's look. Positions and sizes are canvas units; `anchor` is the
/// point of the parent (and of the element itself) that `position` is measured from, as in `CanvasRect::PinTo`.
namespace Content::Interface::Widgets {

CanvasRect& Element(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
/// The column under the bars at the top left of the game screen, made on first use: what it holds stands one under
/// the next, the first child at the top, and one switched off leaves no gap.
CanvasRect& StatusColumn(SceneObject& hud);
/// An element that covers its parent.
/// Makes the element as wide as its parent less `inset` at each side, keeping its height and its place up and down.
void SpanAcross(CanvasRect& rect, float inset = 0);

CanvasRect& Cover(SceneObject& parent, std::string name);
/// An element that takes touches without showing anything, for pads and stick areas.
Image& TouchArea(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);

/// A round picture of the skin, centred on `centre` (measured from `anchor`).
Image& Round(SceneObject& parent, std::string name, const std::shared_ptr<const Sprite>& sprite, Vec2 anchor,
             Vec2 centre, float diameter, Color color);

/// White text in a box; put it on a panel or pill of the skin, so that it reads over any street.
Label& Text(SceneObject& parent, std::string name, std::string_view text, Vec2 anchor, Vec2 position, Vec2 size,
            float fontSize = Skin::Size::Text, TextAlign alignment = TextAlign::MiddleLeft, bool bold = false);
/// One glyph of the icon font, centred in its parent.
Label& Icon(SceneObject& parent, char32_t codepoint, float size, Color color = Skin::Palette::Ink);

/// A round translucent button with an icon that holds the virtual button `buttonName` while pressed; `key` holds it
/// on a keyboard. Answers the button's object.
SceneObject& IconButton(SceneObject& parent, std::string buttonName, char32_t icon, Vec2 anchor, Vec2 centre,
                        float diameter = Skin::Size::Button, Engine::Key key = Engine::Key::None,
                        Color fill = Skin::Palette::ButtonFill);

/// A button that raises `Clicked` when tapped, in the look of `IconButton`: for panels, which act at once rather
/// than hold a virtual button.
CanvasButton& RoundButton(SceneObject& parent, std::string name, char32_t icon, Vec2 anchor, Vec2 centre,
                          float diameter = Skin::Size::Button);
/// A rounded plate with a word on it, and a ring in the choice colour ("Current", switched off) for when it is the
/// option in use.
CanvasButton& TextButton(SceneObject& parent, std::string name, std::string_view text, Vec2 anchor, Vec2 centre,
                         Vec2 size);
/// A dark translucent card with a light rim, centred on `centre`, for a panel's rows.
CanvasRect& Card(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size);
/// Dresses an element as a card of the skin, in `fill`: for panels that lay out their own rectangles.
void CardOn(CanvasRect& rect, Color fill);
/// A slider that a finger drags: a rounded track filling in the choice colour, with a round handle. `size` is the
/// track's; the handle stands out above and below it, for a thumb.
Slider& ValueSlider(SceneObject& parent, std::string name, Vec2 anchor, Vec2 centre, Vec2 size);

/// A bar that fills from the left in `color`, over a dark track, with an icon at its left end.
Slider& Bar(SceneObject& parent, std::string name, char32_t icon, Vec2 anchor, Vec2 position, float length,
            Color color);

/// The UTF-8 of one character.
std::string Utf8(char32_t codepoint);

}  // namespace Content::Interface::Widgets
