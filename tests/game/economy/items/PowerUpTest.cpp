/*
 * Takes a timed shop item through purchase, activation, countdown, cooldown and its display on the
 * HUD. Giving a unit adds time, equipping starts the countdown, and running out starts a cooldown
 * that holds back the next refill. The time left is also kept in the profile under the item's own
 * key, so the tests read or clear the stored value beside the live one.
 */
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/ui/hud/powerups/PowerUpTimeStatusItem.h"
#include "tests/game/economy/EconomyBench.h"

namespace Game {
namespace {

using Items::GameItemPowerUp;

class PowerUp : public EconomyBench {
protected:
    PowerUp() {
        powerUp.ShopVariables.MaxAmount = 0;
        // The item comes from a member initializer, so it exists before the constructor body opens
        // the shop.
        shop = &Open();
        AdvanceFrames(1);
    }

    // The default of -1 tells a key that was never stored from a stored time of 0.
    static int Stored(const GameItemPowerUp& item) { return BaseProfile::ResolveValue<int>(item.DurationKey(), -1); }

    GameItemPowerUp& powerUp = Item<GameItemPowerUp>(901);
    Shop::ShopManager* shop = nullptr;
};

TEST_F(PowerUp, EachUnitBoughtAddsAFullDurationThatRunsOutInStepsOfThreeSeconds) {
    shop->Give(powerUp, true);
    shop->Give(powerUp, true);
    EXPECT_EQ(powerUp.RemainingDuration(), 120);
    EXPECT_TRUE(powerUp.CanBeEquiped());

    Items::StuffManager::Instance().EquipItem(&powerUp, true);  // always a toggle: it starts
    ASSERT_TRUE(powerUp.isActive);
    AdvanceSeconds(4);
    // Four seconds hold one whole step of three, so 120 becomes 117.
    EXPECT_EQ(powerUp.RemainingDuration(), 117);
    EXPECT_EQ(Stored(powerUp), 117) << "stored at each step, so a restart keeps it";

    shop->Enable();  // the shop opens
    AdvanceSeconds(10);
    EXPECT_EQ(powerUp.RemainingDuration(), 117) << "the shop holds the countdown";
    shop->Disable();
    // Three more seconds complete one step whether or not the odd second from before the pause
    // still counts: 117 becomes 114.
    AdvanceSeconds(3);
    EXPECT_EQ(powerUp.RemainingDuration(), 114);

    Items::StuffManager::Instance().EquipItem(&powerUp, false);
    EXPECT_FALSE(powerUp.isActive);
    EXPECT_TRUE(powerUp.CanBeEquiped()) << "time is left, so it may run again at once";
}

TEST_F(PowerUp, TimesNeverStoredReadAsNothingLeftAndNoCooldown) {
    shop->Give(powerUp, true);
    BaseProfile::ClearValue(powerUp.DurationKey());
    BaseProfile::ClearValue(powerUp.CooldownKey());
    powerUp.UpdateItem();
    EXPECT_EQ(powerUp.RemainingDuration(), 60) << "no cooldown runs, so the time is filled";
    EXPECT_LT(powerUp.RemainingCooldawn(), 0);
}

TEST_F(PowerUp, RunningOutStartsACooldownThatTheNextRefillWaitsFor) {
    shop->Give(powerUp, true);
    powerUp.Activate();
    AdvanceSeconds(61);
    EXPECT_FALSE(powerUp.isActive);
    EXPECT_TRUE(Items::StuffManager::ActivePowerUps.empty());
    powerUp.UpdateItem();
    EXPECT_EQ(powerUp.RemainingDuration(), 0) << "no refill during the cooldown";
    EXPECT_FALSE(powerUp.CanBeEquiped());
    // Moving the start back by 601 seconds, converted to ticks, ends the cooldown without playing
    // that time in frames.
    powerUp.cdStartTime = TimeManager::Now() - 601 * TimeManager::TicksPerSecond;
    EXPECT_TRUE(powerUp.CanBeEquiped());
}

TEST_F(PowerUp, TheHudShowsMinutesThenSeconds) {
    SceneObject& entry = SceneObject::Create("Entry");
    entry.Add<CanvasRect>();
    SceneObject& timer = entry.AddChild("Timer");
    timer.Add<CanvasRect>();
    Label& text = timer.Add<Label>();
    auto& item = entry.Add<UI::PowerUpTimeStatusItem>();
    item.TimerText = text;
    // Minutes are cut, not rounded: 150 seconds show as 2m. Below 60 the seconds stand alone,
    // padded to two digits.
    const std::pair<int, const char*> cases[] = {{150, "2m"}, {60, "1m"}, {45, "45"}, {5, "05"}};
    for (const auto& [seconds, shown] : cases) {
        powerUp.Duration = seconds;
        shop->Give(powerUp, true);
        powerUp.ResetDuration();
        item.Init(powerUp);
        // Clearing the time and taking the unit away keeps one case from adding to the next.
        BaseProfile::ClearValue(powerUp.DurationKey());
        Shop::ShopManager::DeleteFromBI(powerUp.ID, false);
        EXPECT_EQ(text.Text(), shown) << seconds;
    }
}

}  // namespace
}  // namespace Game
