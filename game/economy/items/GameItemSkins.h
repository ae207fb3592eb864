#pragma once

#include <vector>

#include "game/character/stats/StatIcon.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/SkinSlot.h"

namespace Game::Items {

class GameItemAbility;
class GameItemAccessory;

/// Something the player wears: it covers body or accessory slots, may come with abilities and raises stats.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;
    std::vector<StatAttribute> StatAttributes;  ///< Added to the stats' bonus values while worn.

protected:
    GameItemSkin() = default;
    GameItemSkin(const GameItemSkin&) = default;
};

/// Body clothes, or a complete costume by its index.
class GameItemClothes final : public GameItemSkin {
public:
    int CostumeIndex = 0;
    std::vector<Ref<GameItemAccessory>> RelatedAccesories;  ///< Worn and taken off with the clothes.
    bool HideByDefault = false;

    GameItemClothes() { Type = ItemsTypes::Clothes; }
};

/// A model worn in an accessory placeholder: a hat, glasses, a mask...
class GameItemAccessory final : public GameItemSkin {
public:
    Ref<const SceneObject> ModelPrefab;

    GameItemAccessory() { Type = ItemsTypes::Accessory; }
    /// The parameter is the model's template.
    bool SameParametrWithOther(std::span<const std::any> parametrs) const override;
};

}  // namespace Game::Items
