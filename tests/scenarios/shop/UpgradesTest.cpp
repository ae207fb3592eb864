/*
 * Follows experience through to its effects: enough of it gives a level and a point, a tap in the
 * upgrade panel spends the point on a stat, and the stat changes the hero's health and the length
 * of the bar on screen. Figures are read both from the managers and from the HUD, so a value that
 * changes without its display is noticed. Other tests cover the panel's tabs and the keys pressed
 * over the pause panel.
 */
#include "content/panels/UpgradeScreen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/character/stats/LevelManager.h"
#include "game/character/stats/StatsManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "tests/scenarios/shop/LoadoutScene.h"

namespace Game::Scenarios {
namespace {

using Character::PlayerInfoManager;
using namespace Content::Panels;

constexpr const char* LevelBadge = "UI/Canvas/Game/HUD/Level";
constexpr const char* HealthBar = "UI/Canvas/Game/HUD/HealthBar";

class Upgrades : public LoadoutScene {
protected:
    // Measures the object as laid out on screen, so the result follows the bar's real length and
    // not a stored value.
    static float Width(std::string_view name) { return CanvasRect::Of(*FindObject(name))->ScreenRect().Size().x; }
    static std::string BadgeText() { return FindObject("UI/Canvas/Game/HUD/Level/Value/Text")->Find<Label>()->Text(); }
    // The alpha of the plus sign tells whether a raise can be bought: 1 when lit, about 0.3 when
    // dimmed.
    static float RaiseAlpha(std::string_view stat) {
        return FindObject(std::string(RaiseButtonPrefix) + std::string(stat) + "/Plus")->Find<Image>()->Color().A;
    }
};

// The first level asks for 1000 experience, so adding exactly that leaves level 2, one point and 0
// experience over. The next level then asks for 1000 + 100 = 1100, which is checked after the
// restart.
TEST_F(Upgrades, AThousandExperienceGivesALevelAndAPointThatRaisesHealthAndLengthensTheBar) {
    EXPECT_FALSE(Shown("UI/Canvas/Game/HUD/Level/PointsMark")) << "no points to spend yet";
    LevelManager::Instance()->AddExperience(1000, false);
    AdvanceFrames(2);
    EXPECT_EQ(PlayerInfoManager::Level(), 2) << "a new player starts at level 1";
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 1);
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
    EXPECT_EQ(BadgeText(), "2");
    EXPECT_TRUE(Shown("UI/Canvas/Game/HUD/Level/PointsMark"));
    EXPECT_TRUE(Shown("UI/Canvas/Game/HUD/LevelUp/Banner")) << "the level-up is announced";

    // Both values are taken before the raise, as plain numbers, so that they can still be compared
    // after the restart.
    const float healthBefore = player->Health.Max, barBefore = Width(HealthBar);
    TapOn(LevelBadge);
    ASSERT_TRUE(Shown(UpgradePanelName));
    EXPECT_FLOAT_EQ(RaiseAlpha("Health"), 1) << "a point to spend lights the raise buttons";
    TapOn(std::string(RaiseButtonPrefix) + "Health");
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 0);
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_GT(player->Health.Max, healthBefore);
    EXPECT_FLOAT_EQ(player->Health.Current, player->Health.Max) << "a raise fills the bar";
    // The reading puts the present maximum beside the one another raise would give, 25 more.
    EXPECT_EQ(FindObject("UpgradePanel/Body/Stats/BodyRows/Health/Reading/Text")->Find<Label>()->Text(), "125  >  150");
    EXPECT_NEAR(RaiseAlpha("Health"), 0.3f, 1e-4) << "with no point left the raise buttons dim";

    // The point has already been spent, so this second tap must leave the stat at 1.
    TapOn(std::string(RaiseButtonPrefix) + "Health");
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1) << "a raise without a point changes nothing";
    EXPECT_TRUE(Shown("UI/Canvas/Game/HUD/LevelUp/Banner")) << "the banner stays while the game is held";
    // The panel is still open here and holds the game, so the banner has to be timed by something
    // other than game time.
    AdvanceSeconds(3);
    EXPECT_FALSE(Shown("UI/Canvas/Game/HUD/LevelUp/Banner")) << "and goes by itself, in real time";
    TapOn("UpgradePanel/Header/Close");
    EXPECT_FALSE(Shown(UpgradePanelName));
    const float gameTime = Time::Now();
    AdvanceSeconds(0.3);
    EXPECT_GT(Time::Now(), gameTime) << "the game runs again";
    EXPECT_GT(Width(HealthBar), barBefore + 20) << "the health bar is longer";

    RestartAndPlay();
    EXPECT_EQ(PlayerInfoManager::Level(), 2);
    EXPECT_EQ(LevelManager::Instance()->ExpForNextLevel, 1100) << "the next level asks a tenth more";
    EXPECT_EQ(StatsManager::GetStat(StatsList::Health), 1);
    EXPECT_FLOAT_EQ(player->Health.Max, 125);
    EXPECT_GT(Width(HealthBar), barBefore + 20);
}

// The body tab is the one open at first. After the switch both the rows and the tab marks are
// checked in pairs, one shown and the other hidden, so two sets left showing together would fail.
TEST_F(Upgrades, TabsShowTheirOwnStats) {
    TapOn(LevelBadge);
    EXPECT_TRUE(Shown("UpgradePanel/Body/Stats/BodyRows"));
    TapOn("UpgradePanel/Body/Tabs/TabDefence/Button");
    EXPECT_FALSE(Shown("UpgradePanel/Body/Stats/BodyRows"));
    EXPECT_TRUE(Shown("UpgradePanel/Body/Stats/DefenceRows"));
    EXPECT_TRUE(Shown("UpgradePanel/Body/Tabs/TabDefence/Button/Current"));
    EXPECT_FALSE(Shown("UpgradePanel/Body/Tabs/TabBody/Button/Current"));
}

TEST_F(Upgrades, ItsKeyOpensNothingOverThePausePanel) {
    fingers.TapKey(Key::Escape);
    ASSERT_TRUE(Shown("PausePanel"));
    // Both keys are pressed while the game is paused, and neither the upgrade panel nor the weapon
    // panel may come up.
    fingers.TapKey(Key::U);
    fingers.TapKey(Key::I);
    EXPECT_FALSE(Shown(UpgradePanelName));
    EXPECT_FALSE(Shown("ChooseWeaponPanel"));
    fingers.TapKey(Key::Escape);
    const float gameTime = Time::Now();
    AdvanceSeconds(0.3);
    EXPECT_GT(Time::Now(), gameTime) << "the resume lets the game run";
}

}  // namespace
}  // namespace Game::Scenarios
