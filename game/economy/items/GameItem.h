#pragma once

#include <any>
#include <span>
#include <string>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/preview/PreviewPositions.h"

namespace Game::Items {

/// How an item stands in the shop.
struct ShopVariables {
    bool isDivision = false;  ///< A category heading, not an item for sale.
    bool HideInShop = false;
    int price = 0;          ///< 0 is free: given when selected.
    bool gemPrice = false;  ///< Paid in gems, else in money; also picks the table of bought items.
    bool InstantEquip = false;
    std::string Name;
    Engine::Sprite ItemIcon;
    int MaxAmount = 1;       ///< Most units owned at once: 1 for a single item, 0 for no limit.
    int PerStackAmount = 1;  ///< Units given by one purchase.
    std::string Description;
    int playerLvl = 1;  ///< Level needed before the first purchase.
    int VipLvl = 0;     ///< VIP level needed before the first purchase.
};

/// How the preview room shows an item.
struct PreviewVariables {
    Ref<const SceneObject> PreviewModel;
    Shop::PreviewCameraPositions CameraPosition = Shop::PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0;
    Shop::PreviewDummyPositions DummyPosition = Shop::PreviewDummyPositions::Weaponry;
    Shop::PreviewItemPositions ItemPosition = Shop::PreviewItemPositions::None;
    Vec3 PositionOffset;
};

/// Something the player can own: an entry of the scene's catalogue with a fixed ID. Its kind decides how equipping
/// it works; subclasses add what their kind needs.
class GameItem : public Component {
public:
    int ID = 0;  ///< Unique and never 0; saved in the bought tables, the loadout and pick-ups.
    ItemsTypes Type = ItemsTypes::None;
    Items::ShopVariables ShopVariables;
    Items::PreviewVariables PreviewVariables;

    virtual bool CanBeBought() const { return true; }
    virtual bool CanBeEquiped() const { return true; }
    virtual void Init() {}
    virtual void UpdateItem() {}
    virtual void OnBuy() {}
    virtual void OnEquip() {}
    virtual void OnUnequip() {}
    /// Whether the item is the one its defining parameter names, such as the ammunition item of a kind.
    virtual bool SameParametrWithOther(std::span<const std::any> /*parametrs*/) const { return false; }

protected:
    GameItem() = default;
    GameItem(const GameItem&) = default;
};

}  // namespace Game::Items
