/*
 * Finds entries by a linear scan and hands out pointers into the vector itself, so adding to or
 * clearing the table can invalidate them.
 */
#include "game/character/stats/UpgradeList.h"

#include <algorithm>

namespace Game {

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    const auto found = std::ranges::find(items, stat, &StatsMas::stat);
    return found == items.end() ? nullptr : &*found;
}

const StatsMas* UpgradeList::GetStatMas(StatsList stat) const {
    return const_cast<UpgradeList*>(this)->GetStatMas(stat);
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& entry : items) entry.bonusvalue = 0;
}

}  // namespace Game
