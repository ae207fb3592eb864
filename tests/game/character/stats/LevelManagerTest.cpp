/*
 * Checks how experience turns into levels and upgrade points, and how those points and the
 * player's level decide whether a stat may be raised. Level, experience and points are read and
 * set through the static calls of PlayerInfoManager, while the managers under test live on scene
 * objects. The upgrade tests build on the level fixture and add a threshold table and one health
 * element, and they set the player's level and points directly instead of earning them.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/character/stats/LevelManager.h"
#include "game/character/stats/StatsManager.h"
#include "game/character/stats/upgrades/UpgradeElement.h"
#include "game/character/stats/upgrades/UpgradeManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;

class Levels : public Harness::WorldTest {
protected:
    // Members are initialised before this body runs, so the LevelManager already exists when
    // Instance is called.
    Levels() { PlayerInfoManager::Instance(); }

    LevelManager& levels = SceneObject::Create("Levels").Add<LevelManager>();
};

TEST_F(Levels, ExperienceCarriesOverThroughSeveralLevelsInOneGain) {
    std::vector<int> announced;
    GameEventManager& events = SceneObject::Create("Events").Add<GameEventManager>();
    // The listener holds the local list by reference and keeps the level events alone, since other
    // events may pass through the same channel.
    events.EventRaised.Add([&](const IEvent& event) {
        if (const auto* level = dynamic_cast<const GetLevelEvent*>(&event)) announced.push_back(level->Level);
    });
    int raised = 0;
    levels.OnLevelUpAction.Add([&] { ++raised; });

    // 2500 less 1000 leaves 1500, and less 1100 leaves 400 towards the next requirement of 1210.
    // Each level gained gives one point, one event with the new level and one action call.
    levels.AddExperience(2500, false);  // 1000 for the first level, 1100 for the second
    EXPECT_EQ(PlayerInfoManager::Level(), 3);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 2);
    EXPECT_EQ(PlayerInfoManager::Experience(), 400);
    EXPECT_EQ(levels.ExpForNextLevel, 1210);
    EXPECT_THAT(announced, testing::ElementsAre(2, 3));
    EXPECT_EQ(raised, 2);

    // 400 + 810 is 1210, so meeting the requirement exactly is enough to level up, with nothing
    // carried over.
    levels.AddExperience(810, false);  // exactly what is left to the next
    EXPECT_EQ(PlayerInfoManager::Level(), 4);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
}

TEST_F(Levels, TheRequirementGrowsByATenthTruncatedAndStopsAtTheLargestInt) {
    // Each value is the one before it times 1.1 with the fraction dropped: 1331 gives 1464.1 and
    // so 1464, which gives 1610.4 and so 1610.
    const std::pair<int, int> table[] = {{0, 1000}, {1, 1100}, {2, 1210}, {3, 1331}, {4, 1464}, {5, 1610}};
    for (const auto& [level, requirement] : table) EXPECT_EQ(levels.CalculateExpForLvl(level, 1000), requirement);
    EXPECT_EQ(levels.CalculateExpForLvl(400, 1000), std::numeric_limits<int>::max());
    // A requirement that grew past the largest int once wrapped negative, and every gain levelled up for ever.
    PlayerInfoManager::SetLevel(PlayerInfoManager::LevelMaxValue);
    // With the requirement at the largest int, a gain of 5000 can't reach it, so the experience is
    // kept and the level stays.
    levels.ExpForNextLevel = levels.CalculateExpForLvl(400, 1000);
    levels.AddExperience(5000, false);
    EXPECT_EQ(PlayerInfoManager::Level(), PlayerInfoManager::LevelMaxValue);
    EXPECT_EQ(PlayerInfoManager::Experience(), 5000);
}

class StatUpgrades : public Levels {
protected:
    StatUpgrades() {
        // The stat's current level is the index and the value is the player level needed: a stat
        // at 2 asks for level 5.
        upgrades.LevelPerStatLevel = {1, 3, 5, 7, 9};
        element.stat = StatsList::Health;
    }

    UpgradeManager& upgrades = SceneObject::Create("Upgrades").Add<UpgradeManager>();
    UpgradeElement& element = SceneObject::Create("Health").Add<UpgradeElement>();
};

TEST_F(StatUpgrades, HigherStatLevelsAskForHigherPlayerLevelsUntilTheLastThreshold) {
    StatsManager::SaveStat(StatsList::Health, 2);
    const std::pair<int, bool> cases[] = {{4, false}, {5, true}, {9, true}};
    for (const auto& [playerLevel, allowed] : cases) {
        PlayerInfoManager::SetLevel(playerLevel);
        EXPECT_EQ(upgrades.EnoughLevelForStatUping(element), allowed) << playerLevel;
    }
    StatsManager::SaveStat(StatsList::Health, 4);
    PlayerInfoManager::SetLevel(9);
    EXPECT_TRUE(upgrades.EnoughLevelForStatUping(element)) << "from the last threshold on, every level is open";
    // An empty threshold table sets no limit, so even a level 1 player passes.
    upgrades.LevelPerStatLevel.clear();
    PlayerInfoManager::SetLevel(1);
    EXPECT_TRUE(upgrades.EnoughLevelForStatUping(element));
}

TEST_F(StatUpgrades, ARaiseSpendsAPointButNotWithoutOneNorPastTheTop) {
    // Level 9 meets the highest threshold, which leaves the points and the stat's own top as the
    // reasons for a refusal.
    PlayerInfoManager::SetLevel(9);
    upgrades.Upgrade(element);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 0) << "no point to spend";

    PlayerInfoManager::SetUpgradePoints(2);
    EXPECT_TRUE(element.IsCanRaise());
    upgrades.Upgrade(element);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 1);

    StatsManager::SaveStat(StatsList::Health, UpgradeManager::MaxStatLevel);
    upgrades.Upgrade(element);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), UpgradeManager::MaxStatLevel);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 1) << "a stat at its top keeps the point";
}

}  // namespace
}  // namespace Game
