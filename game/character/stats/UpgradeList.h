#pragma once

#include <array>
#include <string>

#include "game/character/stats/StatsList.h"
#include "game/core/data/BaseListScriptable.h"

namespace Game {

/// One upgradable stat: the value it gives at each level.
struct StatsMas {
    static constexpr int Levels = 6;  ///< Levels 0 to 5.

    std::string name;  ///< Label.
    StatsList stat = StatsList::none;
    std::array<float, Levels> values{};
    int SpentPoints = 0;   ///< The current level, from the save store.
    float bonusvalue = 0;  ///< Added by equipped shop items for as long as they are equipped.

    /// The value of the current level plus the bonus. A level outside 0 to 5 is taken as the nearest one.
    float ActualValue() const { return values[Clamp(SpentPoints, 0, Levels - 1)] + bonusvalue; }
};

/// The table of every upgradable stat, shared as content data.
class UpgradeList : public BaseListScriptable<StatsMas> {
public:
    /// The first entry of that stat, or none.
    StatsMas* GetStatMas(StatsList stat);
    const StatsMas* GetStatMas(StatsList stat) const;
    void ResetBonusValues();

    std::vector<StatsMas>& Entries() { return items; }
};

}  // namespace Game
