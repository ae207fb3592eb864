#pragma once

#include "game/economy/items/GameItem.h"

namespace Game::Items {

/// A weapon for the player's weapon set: what the shop sells and the loadout records, with the weapon it puts in a
/// slot.
class GameItemWeapon final : public GameItem {
public:
    static constexpr float DamageLimit = 300;  ///< The damage bar never reaches beyond this.
    /// The damage bar of the shop is drawn against the strongest weapon of the catalogue, up to `DamageLimit`.
    static inline float maxDamage = 0;
    /// The attack delay bar of the shop is drawn against the shortest delay of the catalogue.
    static inline float minAttackDelay = 0;

    Ref<const SceneObject> Weapon;  ///< The weapon's template.

    GameItemWeapon() { Type = ItemsTypes::Weapon; }
    void Init() override;
    /// The parameter is the weapon's template.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

}  // namespace Game::Items
