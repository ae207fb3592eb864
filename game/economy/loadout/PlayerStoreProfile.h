#pragma once

#include <string_view>

#include "game/economy/loadout/Loadout.h"

namespace Game {

/// The player's loadout in use, and its one saved record.
class PlayerStoreProfile {
public:
    static constexpr std::string_view loadoutSavingKey = "Loadout";

    static inline Shop::Loadout CurrentLoadout;

    /// Reads the saved loadout; without one, starts a new one, which is saved with the next change.
    static void LoadLoadout();
    static void SaveLoadout();
    /// Deletes the saved loadout, so that the next load starts a new one.
    static void ClearLoadout();

    /// Whether the weapon was bought under the older save layout, which kept a flag under its bare name; an absent
    /// flag is written as false.
    static bool GetOldWeapon(std::string_view weaponName);
};

}  // namespace Game
