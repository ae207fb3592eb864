/*
 * Tests the player's money, gems, experience and levels, which live in three places: in the
 * manager's memory, in the saved profile, and for the two currencies also under plain preference
 * keys. A change is limited to its bounds in memory and mirrored to the plain key at once, while
 * the profile is written at a saving step or on a full save. A start reads the values back, so the
 * tests compare the places after gains, losses, restarts and a new game. One manager survives
 * scene changes and serves all static calls.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/core/save/BaseProfile.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Character {
namespace {

using Type = PlayerInfoType;

class Profile : public Harness::WorldTest {
protected:
    Profile() {
        Scenes::Register("GamePlay", [] { SceneObject::Create("Profile").Add<PlayerInfoManager>(); });
        // An empty scene to move to: a manager found there has come over from the one before, or
        // was added by the test.
        Scenes::Register("Street", [] {});
        EnterScene("GamePlay");
    }

    static PlayerInfoManager& Manager() { return *PlayerInfoManager::Instance(); }
    // Reads the saved profile rather than the manager's memory, so a test can tell whether a
    // change has been written yet.
    static int Stored(Type type) { return BaseProfile::ResolveValueWitoutDefault<int>(PlayerInfoManager::KeyOf(type)); }
};

struct VipCase {
    int VipLevel;
    int Amount;
    int Delta;
};

TEST_F(Profile, TheVipBonusIsTenPercentOfCashPerLevelTruncatedAndAlsoAppliesToALoss) {
    // At level 1, 15 earns 1.5, cut to 1, which makes 16. At level 2, a loss of 100 grows by 20 to
    // 120, and at level 3, 80 gains 24 and makes 104.
    for (const VipCase& vip : {VipCase{0, 15, 15}, VipCase{1, 15, 16}, VipCase{2, -100, -120}, VipCase{3, 80, 104}}) {
        PlayerInfoManager::SetVipLevel(vip.VipLevel);
        // Starting from 1000 keeps the loss of 120 clear of the floor at zero, which would hide
        // the delta.
        PlayerInfoManager::SetMoney(1000);
        Manager().ChangeInfoValue(Type::Money, vip.Amount, true);
        EXPECT_EQ(PlayerInfoManager::Money(), 1000 + vip.Delta) << "VIP " << vip.VipLevel << ", " << vip.Amount;
        EXPECT_EQ(Manager().GetLastValueChange(Type::Money), vip.Delta);
    }
    PlayerInfoManager::SetVipLevel(1);
    Manager().ChangeInfoValue(Type::Experience, 100, true);
    EXPECT_EQ(PlayerInfoManager::Experience(), 120) << "experience gets twenty percent a level";
}

TEST_F(Profile, ValuesStayWithinTheirBoundsWhateverIsAddedOrSet) {
    // The balance is ten below the cap, and adding two billion would pass the range of a 32-bit
    // int. The sum must therefore be limited before it is narrowed.
    PlayerInfoManager::SetMoney(2'146'999'990);
    Manager().ChangeInfoValue(Type::Money, 2'000'000'000, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 2'147'000'000);
    PlayerInfoManager::SetMoney(-5);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1) << "a new profile starts at level 1";
    PlayerInfoManager::SetLevel(0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    // Level 1 plus 80 would be 81, so the cap of 50 takes effect.
    Manager().ChangeInfoValue(Type::LvL, 80, false);
    EXPECT_EQ(PlayerInfoManager::Level(), 50);
    PlayerInfoManager::SetVipLevel(12);
    EXPECT_EQ(PlayerInfoManager::VipLevel(), 10);
    PlayerInfoManager::SetTotalSpentMoney(-2'000'000);
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), -1'000'000);

    // Deltas beyond the range of a whole number still land on the bound.
    PlayerInfoManager::SetVipLevel(10);
    PlayerInfoManager::SetMoney(1000);
    Manager().ChangeInfoValue(Type::Money, 2'000'000'000, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 2'147'000'000) << "doubled by the bonus";
    Manager().ChangeInfoValue(Type::Money, -2'000'000'000, true);
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    // From -5 to the largest int is a difference no int can hold, so even a plain set can overflow
    // if it is worked out as a delta.
    PlayerInfoManager::SetTotalSpentMoney(-5);
    PlayerInfoManager::SetTotalSpentMoney(std::numeric_limits<int>::max());
    EXPECT_EQ(PlayerInfoManager::TotalSpentMoney(), 1'000'000);
}

// The lowest whole number lies farther below a level's start than a whole number reaches: it is the lowest level,
// not a wrap to the highest.
TEST_F(Profile, AnAbsurdStoredValueIsHeldToItsBoundsWhenRead) {
    BaseProfile::StoreValue(std::numeric_limits<int>::min(), PlayerInfoManager::KeyOf(Type::LvL));
    BaseProfile::StoreValue(std::numeric_limits<int>::max(), PlayerInfoManager::KeyOf(Type::Money));
    // Reads the stored values again, which takes the planted numbers through the same limits as a
    // start.
    Manager().InitInfoDictionary();
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Money(), 2'147'000'000);
}

TEST_F(Profile, CashIsWrittenOnceAThousandIsGainedAndALossOnlyByTheNextFullSave) {
    Manager().ChangeInfoValue(Type::Money, 999, false);
    EXPECT_EQ(Stored(Type::Money), 0) << "999 is short of the step";
    // The step counts what was gained since the last write: 999 and 1 together make the thousand.
    // The next 999 bring the money to 1999, one short of another write.
    Manager().ChangeInfoValue(Type::Money, 1, false);
    EXPECT_EQ(Stored(Type::Money), 1000);
    Manager().ChangeInfoValue(Type::Money, 999, false);
    EXPECT_EQ(Stored(Type::Money), 1000);
    PlayerInfoManager::SetMoney(300);
    EXPECT_EQ(Stored(Type::Money), 1000) << "spending writes nothing at once";

    Restart();  // quitting writes everything
    Scenes::Register("GamePlay", [] { SceneObject::Create("Profile").Add<PlayerInfoManager>(); });
    EnterScene("GamePlay");
    AdvanceFrames(1);
    EXPECT_EQ(PlayerInfoManager::Money(), 300);
    EXPECT_EQ(Preferences::Store().GetInt("Money"), 300) << "the plain mirror the next start reads";
}

// A start sets the cash from its plain mirror, so a saved gain must reach the mirror too: a run that ends without
// its quit (the program killed) still finds the cash it saved.
TEST_F(Profile, CashSavedOnAGainIsWhatTheNextStartFindsEvenWithoutAQuit) {
    Manager().ChangeInfoValue(Type::Money, 1200, false);
    ASSERT_EQ(Stored(Type::Money), 1200);
    Destroy(Manager().GetObject());  // gone without saving, as in a killed run
    // The old manager needs this frame to be gone; a new one added while it still exists would
    // remove itself as a duplicate.
    AdvanceFrames(1);
    SceneObject::Create("Profile").Add<PlayerInfoManager>();
    AdvanceFrames(1);
    EXPECT_EQ(PlayerInfoManager::Money(), 1200);
}

// The shop sets the gems from the plain key when it wakes, and a start the cash: both keys follow every change, so
// spent gems do not come back and unsaved cash is not taken away.
TEST_F(Profile, ThePlainCurrencyKeysFollowEveryChangeAndAnAbsentKeyKeepsTheProfile) {
    Manager().ChangeInfoValue(Type::Gems, 50, false);
    PlayerInfoManager::SetGems(30);
    // The default of -1 tells a missing key from a stored zero.
    EXPECT_EQ(Preferences::Store().GetInt("Gems", -1), 30) << "a purchase in gems";
    Manager().ChangeInfoValue(Type::Money, 400, true);
    EXPECT_EQ(Preferences::Store().GetInt("Money", -1), 400) << "a gain short of the saving step";

    // The 400 is below the saving step, so it has to be saved in full before the plain key is
    // deleted, or the profile would have nothing to fall back on.
    Manager().SaveAllInfoValues();
    Preferences::Store().Delete("Money");
    Destroy(Manager().GetObject());
    AdvanceFrames(1);
    SceneObject::Create("Profile").Add<PlayerInfoManager>();
    AdvanceFrames(1);
    EXPECT_EQ(PlayerInfoManager::Money(), 400) << "no plain key: the profile's cash stands";
}

TEST_F(Profile, GainsInAProfileSceneAddToTheLifetimeTotals) {
    Manager().ChangeInfoValue(Type::Money, 250, true);
    // This is a loss of 150, and the total received must stay at 250.
    PlayerInfoManager::SetMoney(100);
    Manager().ChangeInfoValue(Type::Gems, 7, false);
    Manager().ChangeInfoValue(Type::Gems, -3, false);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 250) << "a loss is no income";
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 7);
}

TEST_F(Profile, ANewGameKeepsTheLifetimeTotalsAndStartsTheGemsAtTheGemsEverReceived) {
    PlayerInfoManager::SetMoney(5000);
    PlayerInfoManager::SetLevel(7);
    Manager().ChangeInfoValue(Type::Gems, 40, false);
    // Spending 38 sets the gems held, 2, apart from the gems received, 40, so the value after the
    // reset shows which of them was used.
    PlayerInfoManager::SetGems(2);
    Manager().SaveAllInfoValues();

    PlayerInfoManager::ClearPlayerInfo();
    EXPECT_EQ(PlayerInfoManager::Money(), 0);
    EXPECT_EQ(PlayerInfoManager::Level(), 1);
    EXPECT_EQ(PlayerInfoManager::Gems(), 40);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 40);
    EXPECT_EQ(PlayerInfoManager::TotalReceivedMoney(), 5000);
    EXPECT_EQ(Preferences::Store().GetInt("Money", -1), 0) << "the old cash does not come back at the next start";
    EXPECT_EQ(Preferences::Store().GetInt("Gems", -1), 40);
}

TEST_F(Profile, ASecondManagerRemovesItselfAndTheValuesAreNotReloaded) {
    PlayerInfoManager::SetMoney(640);
    const Ref<PlayerInfoManager> first = PlayerInfoManager::Instance();
    EnterScene("Street");
    SceneObject::Create("Another").Add<PlayerInfoManager>();
    // The frame lets the extra manager's removal take effect before the count.
    AdvanceFrames(1);
    EXPECT_EQ(PlayerInfoManager::Instance(), first) << "the first survived the load";
    EXPECT_EQ(FindAllInScene<PlayerInfoManager>().size(), 1u);
    EXPECT_EQ(PlayerInfoManager::Money(), 640);
}

TEST_F(Profile, HandlersOfTheGameplaySceneAreDroppedWhenItUnloads) {
    std::vector<int> heard;
    Manager().AddOnValueChangedEvent(Type::Money, [&](int money) { heard.push_back(money); });
    PlayerInfoManager::SetMoney(10);
    // The manager outlives its scene, so handlers kept with it could call into objects that are
    // gone. The change to 20 must therefore go unheard.
    EnterScene("Street");
    PlayerInfoManager::SetMoney(20);
    EXPECT_THAT(heard, testing::ElementsAre(10));
}

}  // namespace
}  // namespace Game::Character
