#pragma once

#include <vector>

#include "game/economy/items/GameItem.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Weapons {
class Weapon;
}

namespace Game::Items {

/// The kinds of bonus an item grants by being bought.
enum class BonusTypes { VIP = 0, Money = 1, WeaponSlot = 2, EXP = 3, Gems = 4 };

/// A weapon for the player's weapon set.
class GameItemWeapon final : public GameItem {
public:
    /// The attack delay bar of the shop is drawn against the shortest delay of the catalogue.
    static inline float minAttackDelay = 0;

    Ref<const Weapons::Weapon> Weapon;  ///< The weapon's template.

    void Init() override;
    /// The parameter is the weapon's template.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

/// Ammunition of one kind; owning it is the reserve, counted in the money table.
class GameItemAmmo final : public GameItem {
public:
    Weapons::AmmoTypes AmmoType = Weapons::AmmoTypes::mm9;
    Ref<const SceneObject> ammoPrefab;

    /// Makes the reserve of the kind.
    void Init() override;
    /// The parameter is an `AmmoTypes`.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

/// A bonus: VIP level, cash, a weapon slot, experience or gems.
class GameItemBonus final : public GameItem {
public:
    BonusTypes BonusType = BonusTypes::Money;
    int BonusValue = 0;

    /// A VIP level is sold only above the present one, and cash only while it fits under the money maximum.
    bool CanBeBought() const override;
    /// One parameter names the kind; two name the kind and the value.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

/// Several items sold as one.
class GameItemPack final : public GameItem {
public:
    std::vector<Ref<GameItem>> PackedItems;

    /// The parameter is the packed list itself.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

}  // namespace Game::Items
