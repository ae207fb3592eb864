#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/canvas/Sprite.h"
#include "game/economy/items/ItemsTypes.h"

/// The shop's own pictures and glyphs, in the skin's palette.
namespace Content::Shop::Look {

/// A dark rounded tile that slices: plain, or lit with a rim in the choice colour for the selected one. They carry
/// their colours, so an image shows them in white.
std::shared_ptr<const Sprite> Tile(bool lit);

/// A gold coin and a blue gem, for prices.
std::shared_ptr<const Sprite> Coin();
std::shared_ptr<const Sprite> Gem();

/// A padlock, for a slot still to buy.
std::shared_ptr<const Sprite> Padlock();

/// The icon-font glyph of a kind of item.
char32_t IconOf(Items::ItemsTypes type);
/// The glyph a card shows for an item without a model: one of its own for each power and bonus, else its kind's.
char32_t GlyphOf(int itemId, Items::ItemsTypes type);

inline constexpr char32_t MoneyIcon = 0xe227;  // a dollar sign
inline constexpr char32_t GemsIcon = 0xead5;   // a diamond
inline constexpr char32_t LockIcon = 0xe897;
inline constexpr char32_t CheckIcon = 0xe86c;
inline constexpr char32_t ShopIcon = 0xe8cc;   // a trolley
inline constexpr char32_t VideoIcon = 0xe63a;  // a screen with a play mark
inline constexpr char32_t ResetIcon = 0xe5d5;  // a round arrow

inline constexpr Color Sale{0.93f, 0.24f, 0.32f, 1};
inline constexpr Color Gems{0.55f, 0.85f, 1, 1};
inline constexpr Color Missing{1, 0.45f, 0.45f, 1};  ///< A requirement not met, a price not covered.

}  // namespace Content::Shop::Look
