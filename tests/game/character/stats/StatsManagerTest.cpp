/*
 * Checks how stored stat levels become values through an upgrade table, and how the manager's own
 * stamina follows them. Levels go into the profile, Init reads them, and SaveStat later changes a
 * level and brings the live manager up to date.
 */
#include <gmock/gmock.h>

#include "game/character/stats/StatsManager.h"
#include "game/core/save/BaseProfile.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

class Stats : public Harness::WorldTest {
protected:
    Stats() {
        // The position in the row is the stat's level, from 0 to 5.
        table->Add(Entry(StatsList::Health, {100, 150, 200, 250, 300, 400}));
        table->Add(Entry(StatsList::Stamina, {60, 80, 100, 120, 140, 160}));
        // The manager shares the table, so a bonus set through the fixture's pointer shows in its
        // next lookup.
        manager.upgradeValues = table;
    }

    static StatsMas Entry(StatsList stat, std::array<float, 6> values) {
        StatsMas entry;
        entry.stat = stat;
        entry.values = values;
        return entry;
    }

    std::shared_ptr<UpgradeList> table = std::make_shared<UpgradeList>();
    StatsManager manager;
};

TEST_F(Stats, StoredLevelsPickTheValueAndBonusesAddToIt) {
    BaseProfile::StoreValue(2, "Health");
    manager.Init();
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Health), 200);
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Stamina), 60);
    // A stat with no row in the table reads as 0.
    EXPECT_EQ(manager.GetPlayerStat(StatsList::BulletsDefence), 0);

    table->GetStatMas(StatsList::Health)->bonusvalue = 15;
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Health), 215);
    table->ResetBonusValues();
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Health), 200);
}

TEST_F(Stats, ALevelOutsideTheTableReadsAsTheNearestLevel) {
    BaseProfile::StoreValue(9, "Health");
    BaseProfile::StoreValue(-3, "Stamina");
    manager.Init();
    // Level 9 falls back to the last index, 5, and -3 to index 0.
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Health), 400);
    EXPECT_EQ(manager.GetPlayerStat(StatsList::Stamina), 60);
}

TEST_F(Stats, SavingALevelRefillsStaminaAtItsNewMaximumAndRate) {
    manager.Init();
    EXPECT_EQ(manager.stamina.Current, 60);
    EXPECT_EQ(manager.stamina.RegenPerSecond, 1);
    manager.stamina.SetAmount(-50);

    // The static call reaches the live manager: level 3 gives 120, and the refill wipes out the 50
    // just spent.
    StatsManager::SaveStat(StatsList::Stamina, 3);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Stamina), 3);
    EXPECT_EQ(manager.stamina.Max, 120);
    EXPECT_EQ(manager.stamina.Current, 120);
    EXPECT_EQ(manager.stamina.RegenPerSecond, 2);

    manager.stamina.SetAmount(-50);
    // Passing false updates without a refill, so 120 - 50 stays 70.
    manager.UpdateStats(false);
    EXPECT_EQ(manager.stamina.Current, 70);
}

}  // namespace
}  // namespace Game
