#pragma once

#include "game/economy/items/GameItem.h"
#include "game/weapons/ammo/AmmoTypes.h"

namespace Game::Items {

/// Ammunition of one kind, sold by the stack; the owned count, kept in the money table, is the player's reserve.
class GameItemAmmo final : public GameItem {
public:
    Weapons::AmmoTypes AmmoType = Weapons::AmmoTypes::mm9;
    Ref<const SceneObject> ammoPrefab;

    GameItemAmmo() { Type = ItemsTypes::PatronContainer; }
    /// Makes the reserve of the kind.
    void Init() override;
    /// The parameter is an `AmmoTypes`.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

}  // namespace Game::Items
