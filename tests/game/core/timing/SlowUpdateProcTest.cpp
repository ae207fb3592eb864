/*
 * Checks a countdown timer that calls its handler once per period, first on its own with fixed
 * steps and then inside a component stepped by physics. The bare tests record the step number of
 * each call, so the lists show exactly when the handler ran. The world tests only count calls,
 * across frame rates and through a pause.
 */
#include <gmock/gmock.h>

#include "game/core/timing/SlowUpdateProc.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

// Binary fractions keep the countdown exact, so the expected steps are not at the mercy of rounding.
TEST(SlowUpdateProc, CallsAtOnceThenWheneverThePeriodHasRunOutCarryingTheOvershoot) {
    // Declared before it is given its handler, because the handler reads DeltaTime() from this
    // same variable.
    SlowUpdateProc timer;
    int advance = 0;
    std::vector<int> calls;
    std::vector<float> intervals;
    timer = SlowUpdateProc(
        [&] {
            calls.push_back(advance);
            intervals.push_back(timer.DeltaTime());
        },
        0.625f);
    // From call 1 to call 4 pass 0.75 s, 0.125 more than the period. That overshoot shortens the
    // next wait to 0.5 s, exactly two steps, so call 6 has none to carry.
    for (advance = 1; advance <= 9; ++advance) timer.Advance(0.25f);

    EXPECT_THAT(calls, ElementsAre(1, 4, 6, 9));
    EXPECT_THAT(intervals, ElementsAre(0.625f, 0.75f, 0.625f, 0.75f)) << "the period plus the overshoot below 0";
}

TEST(SlowUpdateProc, ANewPeriodWaitsForTheCurrentCountdownAndAFailingHandlerIsRetried) {
    int advance = 0;
    bool failing = true;
    std::vector<int> calls;
    SlowUpdateProc timer(
        [&] {
            calls.push_back(advance);
            if (failing) throw std::runtime_error("not ready");
        },
        1);
    advance = 1;
    // The handler's exception passes out to the caller and the countdown is not restarted, so the
    // very next step tries again. The step is noted before the throw, which is why failed attempts
    // are listed too.
    EXPECT_THROW(timer.Advance(0.25f), std::runtime_error);
    advance = 2;
    EXPECT_THROW(timer.Advance(0.25f), std::runtime_error);
    failing = false;
    for (advance = 3; advance <= 4; ++advance) timer.Advance(0.25f);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3)) << "a failure leaves the countdown at 0";

    timer.SetUpdateTime(0.25f);
    EXPECT_EQ(timer.UpdateTime(), 0.25f);
    // The call at step 3 began a wait of 1 s, four steps, so the next comes at step 7. Only then
    // does 0.25 s apply, giving a call at each step.
    for (advance = 5; advance <= 9; ++advance) timer.Advance(0.25f);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3, 7, 8, 9));
}

/// Counts its timer's calls from the physics step, as the game's components do.
class Ticker final : public Component {
public:
    int Calls = 0;

private:
    void OnCreate() override {
        timer = SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(Ref(*this), &Ticker::Tick), 0.5f);
    }
    void OnPhysicsStep() override { timer.ProceedOnPhysicsStep(); }
    void Tick() { ++Calls; }

    SlowUpdateProc timer;
};

class SlowUpdateProcInAWorld : public Harness::WorldTest {};

TEST_F(SlowUpdateProcInAWorld, CountsGameTimeInPhysicsStepsWhateverTheFrameRate) {
    for (const double framesPerSecond : {20.0, 60.0, 144.0}) {
        FramesPerSecond = framesPerSecond;
        Ticker& ticker = SceneObject::Create("Ticker").Add<Ticker>();
        // Calls fall at the first step and then about every 0.5 s up to 2.5 s, six in all.
        // Stopping just short of 3 s keeps the seventh out.
        AdvanceSeconds(2.99);
        EXPECT_EQ(ticker.Calls, 6) << framesPerSecond << " frames a second";
        Destroy(ticker.GetObject());
    }
}

TEST_F(SlowUpdateProcInAWorld, StandsStillWhileTheGameIsPaused) {
    Ticker& ticker = SceneObject::Create("Ticker").Add<Ticker>();
    AdvanceSeconds(0.1);
    ASSERT_EQ(ticker.Calls, 1);
    Time::SetScale(0);
    AdvanceSeconds(2);
    EXPECT_EQ(ticker.Calls, 1);
    Time::SetScale(1);
    // The 0.1 s before the pause and these 0.5 s make one period and a bit, hence one more call;
    // the 2 s paused would have been worth four.
    AdvanceSeconds(0.5);
    EXPECT_EQ(ticker.Calls, 2);
}

}  // namespace
}  // namespace Game
