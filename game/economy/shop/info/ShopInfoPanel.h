#pragma once

#include <memory>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"
#include "game/economy/items/ItemsTypes.h"

namespace Engine {
class CanvasRect;
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Game {
class StatIconList;
}

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// The selected item's name, description and requirements; its kinds add the figures of their items.
class ShopInfoPanel : public Component {
public:
    Items::ItemsTypes Type = Items::ItemsTypes::None;  ///< The kind of item it serves.
    Ref<Label> ItemName;
    Ref<Label> LvlRequirement;
    Ref<Label> VipRequirement;
    Ref<Label> Description;

    virtual void ShowInfo(Items::GameItem& item);

protected:
    ShopInfoPanel() = default;
    ShopInfoPanel(const ShopInfoPanel&) = default;
};

/// The panel of items without one of their own.
class ShopInfoPanelDefault final : public ShopInfoPanel {};

/// A weapon's damage and speed against the catalogue's best, what its damage pierces, and its ammunition.
class ShopInfoPanelWeapons final : public ShopInfoPanel {
public:
    Ref<Slider> DamageSlider;
    Ref<Slider> AttackSpeedSlider;
    Ref<Label> DefenceIgnorenceText;
    Ref<Label> DamageTypeText;
    Ref<SceneObject> AmmoTypeContainer;
    Ref<Label> AmmoTypeText;
    Ref<Image> AmmoTypeImage;

    void ShowInfo(Items::GameItem& item) override;
    /// Goes to the ammunition of the weapon shown.
    void JumpToAmmoBuying();

private:
    Ref<ShopCategory> ammoCategory;
    Ref<ShopItem> ammoShopItem;
};

/// An ammunition stack's kind and the rounds in reserve.
class ShopInfoPanelAmmo final : public ShopInfoPanel {
public:
    Ref<Label> AmmoTypeText;
    Ref<Label> CurrAmmoAmountText;

    void ShowInfo(Items::GameItem& item) override;
};

/// A power-up's running time left, out of what its owned units give, and its cooldown left.
class ShopInfoPanelPowerUp final : public ShopInfoPanel {
public:
    Ref<Slider> RemainingTimeSlider;
    Ref<Slider> RemainingCooldownSlider;

    void ShowInfo(Items::GameItem& item) override;
};

/// One stat line of a skin: its icon, its name and what the skin adds.
class StatView final : public Component {
public:
    Ref<Image> m_Icon;
    Ref<Label> m_NameStat;
    Ref<Label> m_Value;

    void SetIcon(std::shared_ptr<const Sprite> sprite);
    /// In upper case.
    void SetNameStat(const std::string& nameStat);
    /// With two decimals, and a plus when above 0.
    void SetValue(float value);
};

/// What a skin adds to the stats, a line each.
class ShopInfoPanelSkin final : public ShopInfoPanel {
public:
    Ref<const SceneObject> m_StatViewPrefab;  ///< A `StatView` template.
    Ref<CanvasRect> m_StatViewHolder;
    std::shared_ptr<const StatIconList> m_StatDefenitions;
    /// The sprite of a stat's icon name.
    std::function<std::shared_ptr<const Sprite>(const std::string&)> IconSprites;

    void ShowInfo(Items::GameItem& item) override;
};

}  // namespace Game::Shop
