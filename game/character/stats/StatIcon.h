#pragma once

#include <string>

#include "game/character/stats/StatsList.h"
#include "game/core/data/BaseListScriptable.h"

namespace Game {

/// How the shop shows a stat.
struct StatIcon {
    std::string icon;  ///< Name of the sprite.
    StatsList statType = StatsList::Health;
    std::string statShowName;

    const std::string& Icon() const { return icon; }
    StatsList StatType() const { return statType; }
    const std::string& ShowedName() const { return statShowName; }
};

/// Content data: the icon and name of each stat.
class StatIconList : public BaseListScriptable<StatIcon> {
public:
    /// The first record of that stat, or an empty one.
    StatIcon GetDefinition(StatsList stat) const {
        for (const StatIcon& record : items) {
            if (record.statType == stat) return record;
        }
        return {};
    }
};

/// A stat paired with a value.
struct StatAttribute {
    StatsList statType = StatsList::none;
    float value = 0;

    StatsList StatType() const { return statType; }
    float GetStatValue() const { return value; }
};

}  // namespace Game
