#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Signal.h"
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

    /// The stored value of a type; the type's start value when none is stored.
    static int GetInfoValue(PlayerInfoType type);
    /// Stores the value, kept within the type's bounds.
    static void SetInfoValue(PlayerInfoType type, int value);

    /// Calls `onValueChanged` with the new value whenever a value of this type is stored and differs from the old
    /// one; a handler with an owner goes with its owner.
    static void AddOnValueChangedEvent(PlayerInfoType type, Engine::Callback<int> onValueChanged);

    static int Money() { return GetInfoValue(PlayerInfoType::Money); }
    static void SetMoney(int value) { SetInfoValue(PlayerInfoType::Money, value); }
    static int Experience() { return GetInfoValue(PlayerInfoType::Experience); }
    static void SetExperience(int value) { SetInfoValue(PlayerInfoType::Experience, value); }
    static int UpgradePoints() { return GetInfoValue(PlayerInfoType::UpgradePoints); }
    static void SetUpgradePoints(int value) { SetInfoValue(PlayerInfoType::UpgradePoints, value); }

    /// The reset of a new game: deletes every stored value but the lifetime totals, and starts the gems at the
    /// number of gems ever received.
    static void ClearPlayerInfo();

private:
    struct Bounds {
        int Min = 0;
        int Max = 1'000'000;
        int Start = 0;
    };

    static Bounds BoundsOf(PlayerInfoType type);

    static inline std::map<PlayerInfoType, Engine::Signal<int>> valueChanged;
};

}  // namespace Game::Character
