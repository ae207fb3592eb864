#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/economy/profile/PlayerInfoType.h"

namespace Game::Character {

/// The player's numeric profile: money, gems, experience, levels and lifetime totals.
class PlayerInfoManager {
public:
    /// Follows the type's name in its save-store key.
    static constexpr std::string_view SavedInfoSubstring = "PlayerInfo";

    /// The lifetime totals, which a new game keeps.
    static constexpr std::array NotClearedInfo = {PlayerInfoType::AllReceivedGems, PlayerInfoType::TotalReceivedMoney,
                                                  PlayerInfoType::TotalSpentMoney, PlayerInfoType::TotalTimeInGame};

    static std::string KeyOf(PlayerInfoType type);

    /// The reset of a new game: deletes every stored value but the lifetime totals, and starts the gems at the
    /// number of gems ever received.
    static void ClearPlayerInfo();
};

}  // namespace Game::Character
