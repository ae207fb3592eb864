#pragma once

#include <cstdint>

namespace Game::Character {

/// The player's profile values. Each member's name followed by "PlayerInfo" is its save-store key.
enum class PlayerInfoType : std::int32_t {
    Money = 0,
    Gems = 1,
    Experience = 2,
    LvL = 3,
    VipLvL = 4,
    UpgradePoints = 5,
    AllReceivedGems = 6,
    TotalReceivedMoney = 7,
    TotalSpentMoney = 8,
    TotalTimeInGame = 9,
};

}  // namespace Game::Character
