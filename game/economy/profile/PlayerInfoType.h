#pragma once

#include <cstdint>

namespace Game::Character {

/// The player's profile values; the member names form their save keys.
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
