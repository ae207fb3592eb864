#pragma once

#include <memory>

#include "game/character/stats/CharacterStat.h"
#include "game/character/stats/UpgradeList.h"

namespace Game {

/// The player's upgradable stats: each stat's level lies in the save store under the stat's name, and the upgrade
/// table turns it into the value the game uses. Also owns the player's stamina.
class StatsManager : public Tracked {
public:
    int TimeForFullStaminaRegeneration = 60;  ///< Seconds from empty to full stamina.
    CharacterStat stamina{"Stamina", 100, 0};
    std::shared_ptr<UpgradeList> upgradeValues;  ///< Content data, set with the player.

    /// The first manager that was initialised, while it lives.
    static Ref<StatsManager> Instance() { return instance; }

    /// Becomes the instance when there is none, reads the levels and sets up stamina at full.
    void Init();

    /// The stored level of a stat, 0 when there is none.
    static int GetStat(StatsList stat);
    /// Stores the level and re-initialises the instance, which refills stamina.
    static void SaveStat(StatsList stat, int level);

    void UpdateSpentPoints();
    /// Sets up stamina from the `Stamina` stat, filling it up when `resetCurrent`.
    void UpdateStats(bool resetCurrent = true);

    /// The value of the stat at its current level with its bonus; 0 when the table lacks it.
    float GetPlayerStat(StatsList stat) const;

private:
    static inline Ref<StatsManager> instance;
};

}  // namespace Game
