/*
 * Checks pausing, cooldown and calendar arithmetic, the one-time conversion of old saves, and
 * event listeners. The clock tests replace the wall clock with a number they move by hand, so
 * limits can be hit to the millisecond. The migration tests arrange stored values, run the
 * converter, restart and run it again to see that the version key prevents a second conversion.
 * There the profile has to start before the saves are arranged.
 */
#include <ctime>
#include <limits>

#include <gmock/gmock.h>

#include "engine/core/WallClock.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/sound/SoundManager.h"
#include "game/core/startup/GameEvent.h"
#include "game/core/startup/GameplayUtils.h"
#include "game/core/startup/SyncStoredData.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Character::PlayerInfoManager;
using testing::ElementsAre;

class Pause : public Harness::WorldTest {};

// The second pause must not save the already paused scale, or the resume would restore that and
// not 0.5. Pauses are not counted: one resume ends both.
TEST_F(Pause, TwoPausesAndOneResumeRestoreTheScaleFromBeforeTheFirst) {
    Time::SetScale(0.5f);
    GameplayUtils::PauseGame();
    GameplayUtils::PauseGame();
    EXPECT_TRUE(GameplayUtils::OnPause());
    GameplayUtils::ResumeGame();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    EXPECT_FALSE(GameplayUtils::OnPause());
}

TEST_F(Pause, PausingMutesTheGameSoundsAndWritesTheMoney) {
    std::vector<float> heard;
    SoundManager::Instance().GameSoundChanged.Add([&](float volume) { heard.push_back(volume); });
    PlayerInfoManager::SetMoney(1234);

    GameplayUtils::PauseGame();
    // The money is read from the store and not from the profile, and no unsaved changes may
    // remain, so the pause has to write it out completely.
    EXPECT_EQ(Preferences::Store().GetInt("Money"), 1234);
    EXPECT_FALSE(Preferences::Store().HasUnsavedChanges());
    GameplayUtils::ResumeGame();
    EXPECT_THAT(heard, ElementsAre(0, 1));
}

TEST(ScreenshotName, UsesTheTwelveHourClockOfTheLocalTime) {
    std::tm moment{};
    moment.tm_year = 2024 - 1900;
    moment.tm_mon = 2;
    moment.tm_mday = 7;
    moment.tm_hour = 15;
    moment.tm_min = 5;
    moment.tm_sec = 9;
    // Lets mktime decide whether summer time applies. Months count from 0, so 2 is March, and
    // 15:05:09 becomes 030509 in the name.
    moment.tm_isdst = -1;
    EXPECT_EQ(GameplayUtils::ScreenshotName(1920, 1080, std::mktime(&moment)), "screen-1920x1080-240307-030509.png");
}

/// A wall clock that the test sets, in local time.
class Clock : public testing::Test {
protected:
    std::int64_t unixMilliseconds = 1'700'000'000'000;

    Clock() {
        // The source captures this object, so the destructor has to remove it before the object is
        // gone.
        WallClock::SetSource([this] { return unixMilliseconds; });
    }
    ~Clock() override { WallClock::SetSource({}); }

    static std::int64_t LocalFileTime(int year, int month, int day, int hour, int minute) {
        std::tm moment{};
        moment.tm_year = year - 1900;
        moment.tm_mon = month - 1;
        moment.tm_mday = day;
        moment.tm_hour = hour;
        moment.tm_min = minute;
        moment.tm_isdst = -1;
        return TimeManager::FromUnixMilliseconds(std::int64_t(std::mktime(&moment)) * 1000);
    }
    void SetNow(std::int64_t fileTime) {
        // The inverse of FromUnixMilliseconds: take off the file time of the Unix epoch, then
        // divide by the 10,000 ticks in a millisecond.
        unixMilliseconds = (fileTime - TimeManager::FromUnixMilliseconds(0)) / 10'000;
    }
};

TEST_F(Clock, ACooldownRunsToItsExactEndAndCountsWholeSeconds) {
    const std::int64_t start = TimeManager::Now();
    unixMilliseconds += 59'999;
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 60));
    unixMilliseconds += 1;
    EXPECT_FALSE(TimeManager::OnCoolDown(start, 60)) << "over at exactly 60 s";

    unixMilliseconds -= 500;
    // 59.5 s have passed, and the remaining half second is cut to 0. After another 30.5 s the
    // total is 90 s, which gives 60 - 90 = -30.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 60), 0);
    unixMilliseconds += 30'500;
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 60), -30);
}

TEST_F(Clock, LongCooldownsNeitherWrapNorOverflowTheirCount) {
    const std::int64_t start = TimeManager::Now();
    unixMilliseconds += 1000 * 1000;
    // 259,200 s at ten million ticks each are about 2.6 x 10^12 ticks, while 32 bits hold about
    // 4.3 x 10^9.
    EXPECT_TRUE(TimeManager::OnCoolDown(start, 3 * 24 * 3600)) << "three days are more than 32 bits of ticks";
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, 3 * 24 * 3600), 3 * 24 * 3600 - 1000);
    // 2^40 s do not fit an int, and as ticks they would pass even the 64-bit range, so the result
    // is held at the largest int. The next case is held at the smallest.
    EXPECT_EQ(TimeManager::RemainingCooldawn(start, std::int64_t(1) << 40), std::numeric_limits<int>::max());
    EXPECT_EQ(TimeManager::RemainingCooldawn(std::numeric_limits<std::int64_t>::min(), 0),
              std::numeric_limits<int>::min());
    // Adding 10 s to the largest start time would overflow; the end must stay in the future.
    EXPECT_TRUE(TimeManager::OnCoolDown(std::numeric_limits<std::int64_t>::max(), 10)) << "no wrap to the past";
}

TEST_F(Clock, ANewDayBeginsAtLocalMidnight) {
    SetNow(LocalFileTime(2024, 3, 8, 0, 1));
    // Only two minutes apart, but on different dates. The check below has the same date and is no
    // new day.
    EXPECT_TRUE(TimeManager::AnotherDay(LocalFileTime(2024, 3, 7, 23, 59)));
    EXPECT_FALSE(TimeManager::AnotherDay(LocalFileTime(2024, 3, 8, 0, 0)));
    // The day number 31 is larger than 8, so whole dates must be compared and not days of the
    // month. A date in the future, as below, does not count as a new day.
    EXPECT_TRUE(TimeManager::AnotherDay(LocalFileTime(2023, 12, 31, 12, 0)));
    EXPECT_FALSE(TimeManager::AnotherDay(LocalFileTime(2024, 3, 9, 12, 0)));
}

/// The start scene's migration, over the saves of an older version.
class Migration : public Harness::WorldTest {
protected:
    Migration() { ProfileStarted(); }

    /// The profile takes the stored cash on its first frame; the saves are arranged after that.
    void ProfileStarted() {
        PlayerInfoManager::Instance();
        AdvanceFrames(1);
    }

    // The converter is filled while its holder is inactive, so activation finds the key and rates
    // ready, and the frame after it lets the conversion run.
    SyncStoredData& Run(std::string version = "2.0") {
        SceneObject& holder = SceneObject::Create("Sync");
        holder.SetActive(false);
        SyncStoredData& sync = holder.Add<SyncStoredData>();
        sync.work = true;
        sync.VersionKey = std::move(version);
        sync.MoneyExchangeRate = 0.5f;
        sync.ExpExchangeRate = 0.25f;
        sync.Panel = holder.AddChild("Panel");
        holder.SetActive(true);
        AdvanceFrames(1);
        return sync;
    }
};

TEST_F(Migration, OldMoneyExperienceAndWeaponsAreConvertedOnce) {
    PlayerInfoManager::SetMoney(500);
    PlayerInfoManager::SetExperience(1200);
    PlayerInfoManager::SetUpgradePoints(7);
    BaseProfile::StoreValue(true, "Glock");
    BaseProfile::StoreValue(true, "Bat");
    // Stored as false, so this weapon is not owned and adds nothing: only two weapons count toward
    // the 6500 of old money.
    BaseProfile::StoreValue(false, "Knife");
    BaseProfile::StoreValue(3, "QualityLevel");

    const SyncStoredData& sync = Run();
    EXPECT_EQ(PlayerInfoManager::Money(), 3250) << "(500 + 2 x 3000) x 0.5";
    EXPECT_EQ(PlayerInfoManager::Experience(), 300);
    EXPECT_EQ(PlayerInfoManager::UpgradePoints(), 7);
    EXPECT_EQ(Preferences::Store().GetInt("Money"), 3250) << "the plain copy follows";
    EXPECT_EQ(Preferences::Store().GetText("VersionKey"), "2.0");
    EXPECT_EQ(BaseProfile::ResolveValue("QualityLevel", 0), 3) << "settings stay";
    EXPECT_EQ(sync.Message(), "old money 6500, new money 3250 \n old exp 1200, new exp 300");
    EXPECT_TRUE(sync.Panel->IsActive());
    // Just past 5 s, when the message panel has hidden itself.
    AdvanceSeconds(5.1);
    EXPECT_FALSE(sync.Panel->IsActive());

    Restart();
    ProfileStarted();
    // A second conversion at the rate 0.5 would turn these 800 into 400.
    PlayerInfoManager::SetMoney(800);
    EXPECT_EQ(Run().Message(), "User already have version actual key");
    EXPECT_EQ(PlayerInfoManager::Money(), 800);
}

TEST_F(Migration, ANewPlayerIsMarkedSoThatLaterProgressIsNeverTakenForOldData) {
    // Nothing old is stored here, yet the version key must be written. Without it the next run
    // would halve the 400 earned since.
    Run();
    EXPECT_EQ(Preferences::Store().GetText("VersionKey"), "2.0");

    Restart();
    ProfileStarted();
    PlayerInfoManager::SetMoney(400);
    Run();
    EXPECT_EQ(PlayerInfoManager::Money(), 400);
}

TEST(GameEvent, ListenersRespondLastRegisteredFirstAndOnlyOnce) {
    Harness::Stage stage;
    auto channel = std::make_shared<GameEvent>();
    std::vector<std::string> heard;
    for (const char* name : {"first", "second"}) {
        SceneObject& holder = SceneObject::Create(name);
        holder.SetActive(false);
        GameEventListener& listener = holder.Add<GameEventListener>();
        listener.Event = channel;
        listener.Response.Add([&heard, name] { heard.emplace_back(name); });
        holder.SetActive(true);
        // Comes on top of the activation above. Each name is heard once per raise, so a listener
        // that is registered again must not respond twice.
        channel->RegisterListener(listener);
    }
    channel->Raise();
    EXPECT_THAT(heard, ElementsAre("second", "first"));

    // Switching the holder off is enough to take its listener out of the channel.
    FindObject("second")->SetActive(false);
    heard.clear();
    channel->Raise();
    EXPECT_THAT(heard, ElementsAre("first"));
}

}  // namespace
}  // namespace Game
