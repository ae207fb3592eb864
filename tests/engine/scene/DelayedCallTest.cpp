/*
 * Checks how a component's named delayed and repeating calls are timed, cancelled, refused and cut
 * off by their owner's life. Each test queues closures on a bell, lets the fixture's clock run,
 * and compares what the closures wrote or counted with what it expects. Taking the journal also
 * empties it, so a check sees just the lines written since the one before. Refusals and failures
 * land in a separate error list, read through TakeErrors.
 */
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bell : public Component {};

class DelayedCalls : public JournalTest {
protected:
    std::function<void()> Write(std::string line) {
        return [line] { Journal().push_back(line); };
    }

    SceneObject& object = SceneObject::Create("Tower");
    Bell& bell = object.Add<Bell>();
};

TEST_F(DelayedCalls, CallsCountGameTimeAndStack) {
    bell.CallAfter("ring", 1, Write("first"));
    // A second call under a name in use is added, not swapped for the first. It runs alone at 0.5
    // s, while the two due at 1 s keep the name pending and then run in the order they were asked
    // for.
    bell.CallAfter("ring", 0.5f, Write("second"));
    bell.CallAfter("ring", 1, Write("third"));
    Time::SetScale(0);
    AdvanceSeconds(2);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Time::SetScale(1);
    AdvanceSeconds(0.5);
    EXPECT_THAT(TakeJournal(), ElementsAre("second"));
    EXPECT_TRUE(bell.IsCallPending("ring"));
    AdvanceSeconds(0.5);
    EXPECT_THAT(TakeJournal(), ElementsAre("first", "third"));
    EXPECT_FALSE(bell.IsCallPending("ring"));
}

TEST_F(DelayedCalls, NoneIsMadeWhileTheGameIsPausedNotEvenOneDueAtOnce) {
    Time::SetScale(0);
    bell.CallAfter("ring", 0, Write("rung"));
    bell.CallRepeatedly("tick", 0, 1, Write("tick"));
    AdvanceSeconds(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    Time::SetScale(1);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("rung", "tick"));
}

TEST_F(DelayedCalls, CancellingByNameLeavesOtherNamesAndOwners) {
    Bell& other = SceneObject::Create("Chapel").Add<Bell>();
    bell.CallAfter("ring", 0.1f, Write("rung"));
    bell.CallAfter("ring", 0.2f, Write("rung again"));
    bell.CallAfter("chime", 0.1f, Write("chimed"));
    other.CallAfter("ring", 0.1f, Write("other rung"));
    // Drops both "ring" calls of this bell. The other bell's "ring" still comes, so a name counts
    // only within its own component.
    bell.CancelCalls("ring");
    EXPECT_FALSE(bell.IsCallPending("ring"));
    AdvanceSeconds(0.5);
    EXPECT_THAT(TakeJournal(), ElementsAre("chimed", "other rung"));

    bell.CallRepeatedly("ring", 0, 0.1f, Write("rung"));
    bell.CallAfter("chime", 0.1f, Write("chimed"));
    bell.CancelCalls();
    AdvanceSeconds(0.5);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(DelayedCalls, CallsSurviveSwitchingOffAndDieWithTheirOwner) {
    bell.CallAfter("ring", 0.1f, Write("rung while off"));
    object.SetActive(false);
    AdvanceSeconds(0.2);
    EXPECT_THAT(TakeJournal(), ElementsAre("rung while off"));

    bell.CallAfter("ring", 0.1f, Write("rung after destruction"));
    // Destroying the component alone is enough to drop its pending call; its object lives on.
    Destroy(bell);
    AdvanceSeconds(0.2);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(DelayedCalls, ARepeatingCallCatchesUpWithinAFrame) {
    // A frame lasts 0.05 s, so five periods of 0.01 s fall due in the first one. The next 0.95 s
    // are 19 frames of five calls, which brings the total to 100.
    FramesPerSecond = 20;
    int calls = 0;
    bell.CallRepeatedly("tick", 0.01f, 0.01f, [&] { ++calls; });
    AdvanceFrames(1);
    EXPECT_EQ(calls, 5);
    AdvanceSeconds(0.95);
    EXPECT_EQ(calls, 100);
    EXPECT_TRUE(bell.IsCallPending("tick"));
}

TEST_F(DelayedCalls, ARepeatingCallCanCancelItselfAndSurvivesItsFailures) {
    int calls = 0;
    bell.CallRepeatedly("count", 0, 0.1f, [&] {
        // The name must read as pending during calls 1 and 2, and as gone already inside call 3,
        // right after it cancels itself.
        if (++calls == 3) bell.CancelCalls("count");
        EXPECT_EQ(bell.IsCallPending("count"), calls < 3);
    });
    // Due at 0, 0.1 and so on up to 1 s, which makes eleven throws and eleven errors: a failure
    // does not end the repetition.
    bell.CallRepeatedly("fail", 0, 0.1f, [] { throw std::runtime_error("rope snapped"); });
    AdvanceSeconds(1);
    EXPECT_EQ(calls, 3);
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(11), testing::Each("Tower (Bell): rope snapped")));

    bell.CancelCalls();
    bell.CallRepeatedly("never", 0, 0, Write("never"));
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Tower: the call \"never\" cannot repeat every 0 s; it needs a period above 0"));
}

TEST_F(DelayedCalls, ADelayThatIsNotANumberIsRefusedAndHoldsUpNoOtherCall) {
    // NaN compares false with every number, so a due time made from it could not be put in order
    // among the others.
    bell.CallAfter("ring", std::nanf(""), Write("never"));
    bell.CallRepeatedly("chime", std::nanf(""), 0.1f, Write("never"));
    bell.CallAfter("ring", 0.1f, Write("rung"));
    AdvanceSeconds(0.2);
    EXPECT_THAT(TakeJournal(), ElementsAre("rung"));
    EXPECT_FALSE(bell.IsCallPending("chime"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Tower: the call \"ring\" cannot wait nan s",
                                          "Tower: the call \"chime\" cannot wait nan s"));
}

TEST_F(DelayedCalls, ACallAddedByACallWaitsForTheNextFrame) {
    // The closure holds itself by reference, so this variable must outlive the frames run below.
    // If a call queued with delay 0 ran in the same frame, the first frame would never end.
    std::function<void()> again = [&] {
        Journal().push_back(fmt::format("frame {}", Time::FrameCount()));
        bell.CallAfter("again", 0, again);
    };
    bell.CallAfter("again", 0, again);
    AdvanceFrames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("frame 1", "frame 2", "frame 3"));
}

}  // namespace
}  // namespace Harness
