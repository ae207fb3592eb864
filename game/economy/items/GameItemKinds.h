#pragma once

#include <vector>

#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/items/GameItemWeapon.h"

namespace Game::Items {

/// The kinds of bonus an item grants by being bought.
enum class BonusTypes { VIP = 0, Money = 1, WeaponSlot = 2, EXP = 3, Gems = 4 };

/// A bonus: VIP level, cash, a weapon slot, experience or gems.
class GameItemBonus final : public GameItem {
public:
    GameItemBonus() { Type = ItemsTypes::Bonus; }

    BonusTypes BonusType = BonusTypes::Money;
    int BonusValue = 0;

    /// A VIP level is sold only above the present one, and cash only while it fits under the money maximum.
    bool CanBeBought() const override;
    /// One parameter names the kind; two name the kind and the value.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

/// A vehicle for the garage: owning and equipping it makes it the player's main vehicle.
class GameItemVehicle final : public GameItem {
public:
    Ref<const SceneObject> VehiclePrefab;

    GameItemVehicle() { Type = ItemsTypes::Vehicle; }
    /// The parameter is the vehicle's template.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

/// Several items sold as one.
class GameItemPack final : public GameItem {
public:
    GameItemPack() { Type = ItemsTypes::Pack; }

    std::vector<Ref<GameItem>> PackedItems;

    /// The parameter is the packed list itself.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

}  // namespace Game::Items
