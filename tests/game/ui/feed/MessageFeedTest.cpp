/*
 * Tests of the feed that shows game messages as lines on screen. The fixture builds a pool, a
 * canvas with a start position, and a feed that makes its lines from a sample label. Messages are
 * registered first and wait in a queue; the tests then advance frames or seconds and read the
 * texts shown, oldest first. Together they pin down the spacing between lines, their life, the
 * limit of three on screen, and what holds the queue or the clock back.
 */
#include <gmock/gmock.h>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "game/core/pools/PoolManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {
using namespace GlobalComponent;
using testing::ElementsAre;

// The pool is created before the feed and stays in the scene with it, since the feed's lines come
// from the pool and go back there. The feed's panel, start position and sample are set before the
// first frame runs.
class MessageFeed : public Harness::WorldTest {
protected:
    MessageFeed() {
        SceneObject::Create("PoolManager").Add<PoolManager>();
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<CanvasRect>();
        canvas.Add<Canvas>();
        SceneObject& panel = canvas.AddChild("Log");
        panel.Add<CanvasRect>().PinTo({0, 0.5f}, {40, 0}, {600, 300});
        SceneObject& start = panel.AddChild("Start");
        start.Add<CanvasRect>().PinTo({0, 0}, {0, 20}, {600, 40});
        feed = SceneObject::Create("Feed").Add<InGameLogManager>();
        feed->InGameLogPanel = panel;
        feed->StartTextPosition = start.Find<CanvasRect>();
        feed->TextSample = Template("FeedLine", [](SceneObject& line) {
                               // Anchored as the start position is, so that taking its anchored position puts it there.
                               line.Add<CanvasRect>().PinTo({0, 0}, {}, {600, 40});
                               line.Add<Label>();
                           }).Find<Label>();
    }

    /// The texts of the lines on screen, oldest first.
    std::vector<std::string> ShownTexts() const {
        std::vector<std::string> texts;
        for (const Ref<Label>& line : feed->Shown()) {
            // Inactive lines are left out, so a line that has been made but not yet revealed does
            // not count as shown.
            if (line->GetObject().IsActive()) texts.push_back(line->Text());
        }
        return texts;
    }

    Ref<InGameLogManager> feed;
};

TEST_F(MessageFeed, LinesQueuedTogetherAppearOneSpacingApartInTheirOwnFormatAndColour) {
    feed->RegisterNewMessage(MessageType::Money, "120");
    feed->RegisterNewMessage(MessageType::QuestStart, "Harbour run");
    feed->RegisterNewMessage(MessageType::Experience, "15");
    EXPECT_THAT(ShownTexts(), testing::IsEmpty()) << "queued lines are hidden";
    AdvanceFrames(1);
    EXPECT_THAT(ShownTexts(), ElementsAre("120$"));
    EXPECT_EQ(feed->Shown()[0]->Color(), Color(0.8f, 1, 0.8f, 1));
    // The first line appeared in the frame before. At about 0.45 s it is still alone, at about
    // 0.55 s the second has joined it, and half a second later the third: a spacing of roughly 0.5
    // s, checked from both sides.
    AdvanceSeconds(0.45);
    EXPECT_EQ(ShownTexts().size(), 1u);
    AdvanceSeconds(0.1);
    EXPECT_THAT(ShownTexts(), ElementsAre("120$", "'Harbour run' starting."));
    AdvanceSeconds(0.5);
    EXPECT_THAT(ShownTexts(), ElementsAre("120$", "'Harbour run' starting.", "+15 EXP"));
    EXPECT_EQ(feed->Shown()[2]->Color(), Color(0, 0.8f, 0, 1));

    AdvanceSeconds(3);
    EXPECT_THAT(ShownTexts(), testing::IsEmpty()) << "each goes after its life";
    EXPECT_EQ(PoolManager::Instance().ItemInUseCount(), 0) << "and back to the pool";
}

TEST_F(MessageFeed, TheFrameThatShowsTheFourthLineRemovesTheOldest) {
    // The long life keeps lines from expiring during the test, so a line that goes can only have
    // been pushed out by the count. At half a second apart the fourth line comes at about 1.5 s,
    // which the 1.6 s below just covers.
    feed->MessageLifeTime = 100;
    for (const char* amount : {"1", "2", "3", "4"}) feed->RegisterNewMessage(MessageType::NegativeMoney, amount);
    AdvanceSeconds(1.6);
    EXPECT_THAT(ShownTexts(), ElementsAre("2$", "3$", "4$"));
    EXPECT_EQ(feed->Shown()[0]->Color(), Color(1, 0, 0, 1));
}

TEST_F(MessageFeed, LinesWaitWhileTheStartPositionIsHidden) {
    feed->RegisterNewMessage(MessageType::Item, "Pistol");
    AdvanceFrames(1);
    feed->StartTextPosition->GetObject().SetActive(false);
    feed->RegisterNewMessage(MessageType::Gems, "5");
    // Two seconds is several spacings, so the second message is held back by the hidden start
    // position and not by its turn. The first line is still within its life when the position
    // returns.
    AdvanceSeconds(2);
    EXPECT_EQ(feed->Queued().size(), 1u);
    feed->StartTextPosition->GetObject().SetActive(true);
    AdvanceFrames(1);
    EXPECT_THAT(ShownTexts(), ElementsAre("Pistol", "+5 Gems"));
    EXPECT_EQ(feed->Shown()[1]->GetTransform().Position(), feed->StartTextPosition->GetTransform().Position())
        << "placed at the start position";
}

TEST_F(MessageFeed, APausedGameHoldsTheLinesOnScreen) {
    feed->RegisterNewMessage(MessageType::Collect, "1");
    AdvanceFrames(1);
    Time::SetScale(0);
    // Longer than the three seconds that cleared the feed in the first test, so the line would be
    // gone if its life ran on unscaled time.
    AdvanceSeconds(5);
    EXPECT_THAT(ShownTexts(), ElementsAre("+1"));
    Time::SetScale(1);
}

// A plain test without the fixture, whose constructor would put a feed into the scene. The inner
// catch checks the message and throws again, because the outer check must still see the exception
// leave the block.
TEST(MessageFeedLookUp, FailsWithoutAFeedInTheScene) {
    Harness::Stage stage;
    EXPECT_THROW(
        try { InGameLogManager::Instance(); } catch (const std::logic_error& failure) {
            EXPECT_STREQ(failure.what(), "InGameLogManager is not initialized");
            throw;
        },
        std::logic_error);
}

}  // namespace
}  // namespace Game
