#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/core/save/StoredForm.h"
#include "game/economy/items/SkinSlot.h"

namespace Game::Shop {

/// What the player wears and carries, saved whole: an item ID per body and accessory slot (0 for none), a weapon
/// item per weapon slot, and the equipped superpowers.
struct Loadout {
    static constexpr std::string_view WeaponsKeyPrefix = "WeaponSlot";

    /// Skin keys with their slots, in the order of a new `Skin` table.
    static const std::vector<std::pair<std::string_view, Items::SkinSlot>>& SkinKeys();

    Engine::OrderedMap<std::string, int> Weapons;  ///< Weapon slot key to weapon item ID.
    Engine::OrderedMap<std::string, int> Skin;     ///< Skin slot key to item ID; always all 23 keys.
    std::array<int, 3> ActiveSuperpowers{};
    std::array<int, 5> PasiveSuperpowers{};

    Loadout();

    static const Save::RecordType& StoredType();

    static std::string KeyFromWeaponSlot(int slot) { return std::string(WeaponsKeyPrefix) + std::to_string(slot); }
    /// None for a key without the prefix and a number after it.
    static std::optional<int> WeaponSlotFromKey(std::string_view key);
    static std::string_view KeyOf(Items::SkinSlot slot);
    /// None for a key that is no skin key.
    static std::optional<Items::SkinSlot> SlotOf(std::string_view key);

    /// Skin IDs, then weapon IDs.
    std::vector<int> AllValues() const;
    /// The distinct non-zero skin IDs in key order.
    std::vector<int> GetEquipedSkinIDs() const;
};

}  // namespace Game::Shop
