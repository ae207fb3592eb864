#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"

namespace Engine {
class Image;
class Label;
}  // namespace Engine

namespace Game::Shop {

class ShopDialogPanel;
class ShopInfoPanelManager;

/// The parts of the shop screen that the shop's rules show, hide and fill.
struct ShopLinks {
    Ref<SceneObject> Categories;  ///< Parent of the category tabs; the shop is open while it shows.
    Ref<SceneObject> Elements;    ///< Parent of the category lists.
    Ref<ShopInfoPanelManager> InfoPanelManager;
    Ref<Image> PriceIcon;
    Ref<Label> Price;
    Ref<SceneObject> BuyPanel;
    Ref<SceneObject> EquipButton;
    Ref<SceneObject> EquippedButton;
    Ref<SceneObject> BuyButton;
    Ref<SceneObject> GoToMoneyButton;
    Ref<SceneObject> GoToGemButton;
    Ref<Transform> DialogPanelPlaceholder;
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<Image> Background;
    Ref<SceneObject> ResetVehicleButton;
};

/// The shop screen's sprites and colours.
struct ShopIcons {
    std::shared_ptr<const Sprite> Money, Gems, Equip, Unequip, LockedSlotSprite, ShopButtonOff, ShopCategoryOn,
        ShopItemOn;
    Color AvailablePriceColor = Colors::White;
    Color NotAvailablePriceColor = Colors::White;
};

}  // namespace Game::Shop
