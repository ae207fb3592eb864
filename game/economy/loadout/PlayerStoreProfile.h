#pragma once

#include <string_view>

namespace Game {

/// The player's loadout in use, and its one saved record.
class PlayerStoreProfile {
public:
    static constexpr std::string_view loadoutSavingKey = "Loadout";

    /// Deletes the saved loadout, so that the next load starts a new one.
    static void ClearLoadout();
};

}  // namespace Game
