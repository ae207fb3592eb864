#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/canvas/Sprite.h"

namespace Engine {
class Font;
}

/// The one look of every panel: a palette, round translucent buttons with a light rim, rounded bars, and the text
/// and icon fonts. Sizes are canvas units of a screen 1080 units high.
namespace Content::Interface::Skin {

namespace Palette {
inline constexpr Color ButtonFill{0.06f, 0.09f, 0.14f, 0.42f};  ///< Lets the street show through.
inline constexpr Color ButtonRim{1, 1, 1, 0.8f};
inline constexpr Color ThumbFill{1, 1, 1, 0.55f};
inline constexpr Color Ink{1, 1, 1, 1};
inline constexpr Color PanelFill{0.05f, 0.07f, 0.11f, 0.5f};
inline constexpr Color Track{0.02f, 0.03f, 0.05f, 0.55f};
inline constexpr Color Health{0.94f, 0.29f, 0.35f, 1};
inline constexpr Color Stamina{0.99f, 0.78f, 0.24f, 1};
inline constexpr Color Money{0.6f, 0.92f, 0.5f, 1};
inline constexpr Color Level{0.55f, 0.78f, 1, 1};
inline constexpr Color Standing{0.5f, 0.65f, 1, 1};
inline constexpr Color Warning{0.86f, 0.16f, 0.2f, 0.8f};
inline constexpr Color Accent{1, 0.6f, 0.2f, 0.6f};       ///< The jump button's fill: the one the thumb looks for.
inline constexpr Color Choice{1, 0.66f, 0.25f, 1};        ///< A slider's filled part and the ring of a chosen option.
inline constexpr Color QuietInk{0.78f, 0.83f, 0.88f, 1};  ///< Captions, under the white of what can be touched.
inline constexpr Color Dim{0.02f, 0.03f, 0.05f, 0.55f};   ///< Over the world while a panel holds the game.
}  // namespace Palette

namespace Size {
inline constexpr float Button = 150;     ///< A thumb's width on a phone held sideways.
inline constexpr float BigButton = 190;  ///< The jump.
inline constexpr float Margin = 48;      ///< From the screen's edges, clear of rounded corners and notches.
inline constexpr float Text = 34;
inline constexpr float SmallText = 28;
inline constexpr float Title = 64;
inline constexpr float Choice = 100;  ///< Height of a text button: a thumb's width, less the room a row needs.
}  // namespace Size

/// A filled disc with a smooth edge.
std::shared_ptr<const Sprite> Disc();
/// A thin circle.
std::shared_ptr<const Sprite> Rim();
/// A rectangle with fully rounded ends, to be sliced to any length at this height.
std::shared_ptr<const Sprite> Pill(float height);

/// A rectangle with rounded corners that slices to any size, and its outline alone.
std::shared_ptr<const Sprite> Card();
std::shared_ptr<const Sprite> CardRim();

/// Dark on the left, fading out to the right and at the top and bottom: a shade behind text at a screen's edge.
std::shared_ptr<const Sprite> EdgeShade();

std::shared_ptr<Font> TextFont();
std::shared_ptr<Font> BoldFont();
std::shared_ptr<Font> IconFont();

}  // namespace Content::Interface::Skin
