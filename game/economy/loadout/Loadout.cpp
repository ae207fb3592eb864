/*
 * Holds the tables that say what is worn and carried, and translates between their text keys and
 * slots. SkinKeys is the one list behind the constructor, KeyOf and SlotOf, so a skin slot added
 * there reaches all three. Weapon keys are not listed but built from a prefix and a number, which
 * WeaponSlotFromKey takes apart again. The two ID collectors read the tables without changing
 * them.
 */
#include "game/economy/loadout/Loadout.h"

#include <algorithm>
#include <charconv>

namespace Game::Shop {

using Items::SkinSlot;

const std::vector<std::pair<std::string_view, SkinSlot>>& Loadout::SkinKeys() {
    static const std::vector<std::pair<std::string_view, SkinSlot>> keys = {
        {"HeadID", SkinSlot::Head},
        {"FaceID", SkinSlot::Face},
        {"BodyID", SkinSlot::Body},
        {"ArmsID", SkinSlot::Arms},
        {"ForearmsID", SkinSlot::Forearms},
        {"HandsID", SkinSlot::Hands},
        {"UpperLegsID", SkinSlot::Thighs},
        {"LowerLegsID", SkinSlot::Shins},
        {"FootsID", SkinSlot::Foots},
        {"HatID", SkinSlot::Hat},
        {"GlassID", SkinSlot::Glass},
        {"MaskID", SkinSlot::Mask},
        {"LeftBraceletID", SkinSlot::LeftBracelet},
        {"RightBraceletID", SkinSlot::RightBracelet},
        {"LeftHuckleID", SkinSlot::LeftHuckle},
        {"RightHuckleID", SkinSlot::RightHuckle},
        {"LeftPalmID", SkinSlot::LeftPalm},
        {"RightPalmID", SkinSlot::RightPalm},
        {"LeftToeID", SkinSlot::LeftToe},
        {"RightToeID", SkinSlot::RightToe},
        {"ExternalBodyID", SkinSlot::ExternalBody},
        {"ExternalForearmsID", SkinSlot::ExternalForearms},
        {"ExternalFootsID", SkinSlot::ExternalFoots},
    };
    return keys;
}

Loadout::Loadout() {
    // Entering the keys up front fixes their order in a new table, which later decides which
    // clothes win when several are worn.
    for (const auto& [key, slot] : SkinKeys()) Skin.Append(std::string(key), 0);
}

const Save::RecordType& Loadout::StoredType() {
    return Save::DescribeRecord<Loadout>("Game.Shop.Loadout", Save::Field("Weapons", &Loadout::Weapons),
                                         Save::Field("Skin", &Loadout::Skin),
                                         Save::Field("ActiveSuperpowers", &Loadout::ActiveSuperpowers),
                                         Save::Field("PasiveSuperpowers", &Loadout::PasiveSuperpowers));
}

std::optional<int> Loadout::WeaponSlotFromKey(std::string_view key) {
    if (!key.starts_with(WeaponsKeyPrefix)) return std::nullopt;
    const std::string_view digits = key.substr(WeaponsKeyPrefix.size());
    int slot = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), slot, 10);
    // The number must reach the end of the key: "WeaponSlot2" gives 2, while "WeaponSlot" has no
    // digits and "WeaponSlot2a" stops early, so both give none.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return slot;
}

std::string_view Loadout::KeyOf(SkinSlot slot) {
    for (const auto& [key, each] : SkinKeys()) {
        if (each == slot) return key;
    }
    // An empty view means that the slot has no key.
    return {};
}

std::optional<SkinSlot> Loadout::SlotOf(std::string_view key) {
    for (const auto& [each, slot] : SkinKeys()) {
        if (each == key) return slot;
    }
    return std::nullopt;
}

std::vector<int> Loadout::AllValues() const {
    std::vector<int> values;
    // Zeros and repeats are kept: a skin over two slots appears twice.
    for (const auto& [key, id] : Skin) values.push_back(id);
    for (const auto& [key, id] : Weapons) values.push_back(id);
    return values;
}

std::vector<int> Loadout::GetEquipedSkinIDs() const {
    std::vector<int> ids;
    for (const auto& [key, id] : Skin) {
        // A skin covering several slots has its ID under each of them; with 7, 7, 0, 9 in the
        // table the result is 7, 9.
        if (id != 0 && std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace Game::Shop
