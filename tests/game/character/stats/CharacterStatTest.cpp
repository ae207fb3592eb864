/*
 * Drives a health stat by hand and checks its value, what its display was told and which help
 * offers came up. The fixture joins the stat to a recording display and appends each offer to a
 * list, so a test changes the stat and then reads those records. Offers build up over a test, and
 * declining the open one makes room for another.
 */
#include <gmock/gmock.h>

#include "game/character/stats/CharacterStat.h"
#include "game/character/stats/CharacterStatDisplay.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using GlobalComponent::HelpfulAds::HelpfullAdsManager;
using GlobalComponent::HelpfulAds::HelpfullAdsType;

/// Remembers what it was asked to draw.
class CountingDisplay final : public CharacterStatDisplay {
public:
    void UpdateDisplayValue() override { drawn.push_back(current); }
    void OnChanged(float amount) override { changes.push_back(amount); }

    std::vector<float> drawn;
    std::vector<float> changes;
};

class Stat : public Harness::WorldTest {
protected:
    Stat() {
        health.StatDisplay = display;
        helper.OfferShown.Add([this](HelpfullAdsType kind) { offers.push_back(kind); });
    }

    /// Answers the open offer, so that the next one may be shown.
    void Decline() {
        // With no wait left between offers, a missing second offer can't be put down to the timer.
        helper.HelpTimerLength = 0;
        helper.Answer(false);
    }

    CountingDisplay& display = SceneObject::Create("Bar").Add<CountingDisplay>();
    HelpfullAdsManager& helper = SceneObject::Create("Help").Add<HelpfullAdsManager>();
    CharacterStat health{"Health", 100, 0};
    std::vector<HelpfullAdsType> offers;
};

TEST_F(Stat, AChangeBelowFiftyOnAShownHealthStatOffersHealingAndAQuietOneDoesNot) {
    health.Current = 60;
    // SetAmount adds its argument, so 60 becomes 30. It redraws, but reports no change and offers
    // no help even below fifty.
    health.SetAmount(-30);
    EXPECT_EQ(health.Current, 30);
    EXPECT_THAT(offers, testing::IsEmpty());
    EXPECT_THAT(display.changes, testing::IsEmpty());

    health.Change(10);
    EXPECT_THAT(offers, testing::ElementsAre(HelpfullAdsType::Heal));
    EXPECT_THAT(display.changes, testing::ElementsAre(10));
    EXPECT_THAT(display.drawn, testing::ElementsAre(30, 40));

    Decline();
    CharacterStat stamina{"Stamina", 100, 0};
    stamina.StatDisplay = display;
    stamina.Change(-90);
    EXPECT_THAT(offers, testing::SizeIs(1));
}

TEST_F(Stat, ChangesClampToTheRangeAndSetupCapsOnlyFromAbove) {
    health.Current = 20;
    health.Change(-50);
    EXPECT_EQ(health.Current, 0);
    health.Change(500);
    EXPECT_EQ(health.Current, 100);

    health.Setup(150, 100);
    EXPECT_EQ(health.Current, 100);
    // Setup caps at the maximum but lets -5 stand in Current, while the display is given 0.
    health.Setup(-5, 100);
    EXPECT_EQ(health.Current, -5);
    EXPECT_EQ(display.drawn.back(), 0);

    // A maximum of 0 is ignored and the old 100 stays.
    health.Setup(50, 0);
    EXPECT_EQ(health.Max, 100);
    health.Setup(50, 200);
    EXPECT_EQ(health.Max, 200);
    EXPECT_EQ(display.max, 200);
}

TEST_F(Stat, RegenerationKeepsItsFirstRateTrimsTheOvershootAndRedrawsOncePerSecond) {
    health.RegenPerSecond = 5;
    health.Current = 50;
    health.DoFixedUpdate();
    EXPECT_FLOAT_EQ(health.Current, 50.1f);
    // The first step fixed the rate at 5 per second, or 0.1 a step, so 50 steps give 55. The new
    // 500 would add 10 a step.
    health.RegenPerSecond = 500;
    for (int step = 0; step < 49; ++step) health.DoFixedUpdate();
    EXPECT_NEAR(health.Current, 55, 1e-3);
    EXPECT_THAT(display.drawn, testing::SizeIs(1));  // the first step redraws, the next after a second

    // One step of 0.1 overshoots to 100.05, and the next trims it to 100 without a redraw.
    health.Current = 99.95f;
    health.DoFixedUpdate();
    EXPECT_GT(health.Current, 100);
    const std::size_t redraws = display.drawn.size();
    health.DoFixedUpdate();
    EXPECT_EQ(health.Current, 100);
    health.DoFixedUpdate();
    EXPECT_EQ(display.drawn.size(), redraws);
}

TEST_F(Stat, ACopyRegeneratesOnItsOwn) {
    health.RegenPerSecond = 5;
    health.Current = 10;
    health.DoFixedUpdate();
    // The copy is taken after regeneration has begun. Its 60 steps add 6 to 10.1, while the
    // original stays put.
    CharacterStat copy = health;
    copy.StatDisplay = nullptr;
    for (int step = 0; step < 60; ++step) copy.DoFixedUpdate();
    EXPECT_FLOAT_EQ(health.Current, 10.1f);
    EXPECT_GT(copy.Current, 15);
}

}  // namespace
}  // namespace Game
