#pragma once

#include "content/Content.h"

namespace Content::Shop {

/// Names on the shop screen, for its wiring and for tests.
inline constexpr const char* ShopButtonName = "ShopButton";
inline constexpr const char* ShopPanelName = "ShopPanel";
inline constexpr const char* BuyButtonName = "BuyButton";
inline constexpr const char* EquipButtonName = "EquipButton";
inline constexpr const char* EquippedName = "Equipped";
inline constexpr const char* BlockedName = "Blocked";
inline constexpr const char* PriceName = "Price";

/// The shop: a trolley button on the game screen under the pause button, and the full-screen shop it opens over the
/// stopped game, with a tab for each category, the category's items as picture cards, and the selected item's
/// information, price and buy or equip button. Call after the catalogue and the game screen.
void AddShopScreen();

}  // namespace Content::Shop
