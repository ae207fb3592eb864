/*
 * Checks the easing curves on their own, and then tweens that drive a transform or a plain value
 * over time. Turn starts a linear tween of the fixture's dial, so the dial's value tells directly
 * how far the tween has come, and its tally tells how often one completed. The tests advance the
 * world by seconds and compare values on the way with a tolerance and final ones mostly exactly.
 */
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enumerators by number, with InOutBounce taken as the last; a curve added after it
    // would be skipped.
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        SCOPED_TRACE(index);
        EXPECT_EQ(Eased(ease, 0), 0);
        EXPECT_EQ(Eased(ease, 1), 1);
        EXPECT_NEAR(Eased(ease, 0.001f), 0, 0.02f);  // No jump at either end.
        EXPECT_NEAR(Eased(ease, 0.999f), 1, 0.02f);
    }
}

TEST(Easing, CurvesHaveTheirFamiliesShapes) {
    struct Case {
        Ease Curve;
        float At, Expected;
    };
    // InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad mirrors it to 1 - 0.25 = 0.75. The InOut
    // curves squeeze the In curve into the first half, so InOutQuad at 0.25 is InQuad(0.5) / 2 =
    // 0.125.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InSine, 0.5f, 0.29289f},
        {Ease::OutSine, 0.5f, 0.70711f},   {Ease::InOutSine, 0.5f, 0.5f},      {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},    {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Eased(c.Curve, c.At), c.Expected, 1e-4f) << static_cast<int>(c.Curve);

    // Back dips below the start and overshoots the end by about a tenth; Elastic rings past both.
    EXPECT_NEAR(Eased(Ease::InBack, 0.4f), -0.0996f, 1e-3f);
    // Mirrors the line above: 1 - (-0.0996) at 1 - 0.4.
    EXPECT_NEAR(Eased(Ease::OutBack, 0.6f), 1.0996f, 1e-3f);
    EXPECT_GT(Eased(Ease::OutElastic, 0.1f), 1.2f);
    EXPECT_LT(Eased(Ease::InElastic, 0.9f), -0.2f);
    // Bounce touches 1 at the end of each arc.
    EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-5f);
}

/// A value a tween can drive, and a tally of completions.
class Dial : public Component {
public:
    float Value = 0;
    int Completions = 0;
};

class Tweening : public WorldTest {
protected:
    Dial& dial = SceneObject::Create("Dial").Add<Dial>();

    TweenHandle Turn(float to, float seconds) {
        // The closures hold a Ref and not a C++ reference, since the dial may be destroyed while
        // the tween runs.
        Ref<Dial> target = dial;
        return Tweens::Float(
                   target, [target] { return target->Value; }, to, seconds,
                   [target](float value) { target->Value = value; })
            .SetEase(Ease::Linear)
            .OnComplete([target] { ++target->Completions; });
    }
};

TEST_F(Tweening, MovesATransformAlongItsCurveAndLandsExactlyOnItsTarget) {
    Transform& box = SceneObject::Create("Box").GetTransform();
    box.SetPosition({1, 0, 0});
    bool done = false;
    Tweens::Move(box, {5, 2, 0}, 1).SetEase(Ease::InQuad).OnComplete([&] { done = true; });
    AdvanceSeconds(0.5);
    // InQuad gives 0.25 here, so x is 1 + 4 * 0.25 = 2 and y is 2 * 0.25 = 0.5.
    EXPECT_THAT(box.Position(), IsNear({2, 0.5f, 0}, 0.02f));  // A quarter of the way at half time.
    AdvanceSeconds(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(box.Position(), Vec3(5, 2, 0));

    Tweens::Scale(box, Vec3(2), 0.2f);
    Tweens::Rotate(box, FromEuler(0, 90, 0), 0.2f);
    AdvanceSeconds(0.25);
    EXPECT_EQ(box.LocalScale(), Vec3(2));
    EXPECT_NEAR(AngleBetween(box.Rotation(), FromEuler(0, 90, 0)), 0, 0.01f);
}

TEST_F(Tweening, LoopsRestartOrRunBackAndCompleteAfterTheirLastPlay) {
    const TweenHandle restart = Turn(10, 1).SetLoops(3, Loop::Restart);
    AdvanceSeconds(1.5);
    EXPECT_NEAR(dial.Value, 5, 0.01f);  // Halfway through the second play.
    AdvanceSeconds(1.4);
    // After 2.9 seconds in all, the third play stands at 0.9 and has not completed.
    EXPECT_NEAR(dial.Value, 9, 0.01f);
    EXPECT_EQ(dial.Completions, 0);
    AdvanceSeconds(0.2);
    EXPECT_EQ(dial.Value, 10);
    EXPECT_EQ(dial.Completions, 1);
    EXPECT_FALSE(restart.IsAlive());

    dial.Value = 0;
    Turn(10, 1).SetLoops(2, Loop::Yoyo);
    AdvanceSeconds(1.25);
    // A quarter of the second play, which runs from 10 back to 0, is over: 10 - 2.5 = 7.5.
    EXPECT_NEAR(dial.Value, 7.5f, 0.01f);  // On the way back.
    AdvanceSeconds(1);
    EXPECT_EQ(dial.Value, 0);  // An even number of plays ends where it began.
    EXPECT_EQ(dial.Completions, 2);
}

TEST_F(Tweening, AnEndlessYoyoNeverCompletes) {
    const TweenHandle pulse = Turn(2, 0.5f).SetLoops(-1, Loop::Yoyo);
    // Each starts at the opposite end, so the checks hold only if the dial really swings to both.
    float highest = 0, lowest = 2;
    for (int frame = 0; frame < 600; ++frame) {
        AdvanceFrames(1);
        highest = std::max(highest, dial.Value);
        lowest = std::min(lowest, dial.Value);
    }
    EXPECT_GT(highest, 1.95f);
    EXPECT_LT(lowest, 0.05f);
    EXPECT_EQ(dial.Completions, 0);
    EXPECT_TRUE(pulse.IsAlive());
}

TEST_F(Tweening, ADelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Turn(10, 1).SetDelay(0.5f);
    AdvanceSeconds(0.4);
    EXPECT_EQ(dial.Value, 0);
    dial.Value = 6;  // Changed during the delay: the tween starts from here.
    AdvanceSeconds(0.1);
    AdvanceSeconds(0.5);
    // The delay ends at 0.5 seconds, then half of the way from 6 to 10 is done; from the old start
    // value 0 it would be 5.
    EXPECT_NEAR(dial.Value, 8, 0.1f);
}

TEST_F(Tweening, RealTimeTweensMoveInAPausedGameAndGameTimeOnesWait) {
    Time::SetScale(0);
    Transform& menu = SceneObject::Create("Menu").GetTransform();
    Transform& world = SceneObject::Create("World").GetTransform();
    bool menuDone = false;
    Tweens::Scale(menu, Vec3(0.9f), 0.2f).SetRealTime().OnComplete([&] { menuDone = true; });
    Tweens::Scale(world, Vec3(0.9f), 0.2f);
    AdvanceSeconds(0.5);
    EXPECT_TRUE(menuDone);
    EXPECT_EQ(menu.LocalScale(), Vec3(0.9f));
    EXPECT_EQ(world.LocalScale(), Vec3(1));

    Time::SetScale(1);
    AdvanceSeconds(0.25);
    // The pause used up none of this tween's time, so it needed its full 0.2 seconds now.
    EXPECT_EQ(world.LocalScale(), Vec3(0.9f));
}

TEST_F(Tweening, ATweenEndsSilentlyWithItsTarget) {
    const TweenHandle tween = Turn(10, 1);
    AdvanceSeconds(0.5);
    Destroy(dial.GetObject());
    AdvanceSeconds(1);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_EQ(World::Get<TweenSystem>().Count(), 0);
}

TEST_F(Tweening, KillingStopsInPlaceOrCompletesAtOnce) {
    const TweenHandle stopped = Turn(10, 1);
    AdvanceSeconds(0.5);
    stopped.Kill();
    const float left = dial.Value;
    AdvanceSeconds(1);
    EXPECT_EQ(dial.Value, left);
    EXPECT_EQ(dial.Completions, 0);

    Turn(20, 1);
    Turn(30, 2);
    // Passing true completes the tweens instead of leaving the value where it stands, and the
    // result is their number.
    EXPECT_EQ(Tweens::Kill(dial, true), 2);
    EXPECT_EQ(dial.Value, 30);  // Both ran to their ends, in the order they were started.
    EXPECT_EQ(dial.Completions, 2);
    EXPECT_EQ(World::Get<TweenSystem>().CountOf(dial), 0);
}

TEST_F(Tweening, ACompletionCanChainTheNextTweenWhichStartsFromWhereTheFirstEnded) {
    Ref<Dial> target = dial;
    Turn(4, 0.5f).OnComplete([this, target] {
        Turn(0, 0.5f);
        // Starting the new tween does not change the value yet, so it is still the first one's
        // target.
        EXPECT_EQ(target->Value, 4);
    });
    AdvanceSeconds(0.75);
    // After a quarter of a second, half of the way from 4 to 0 is done.
    EXPECT_NEAR(dial.Value, 2, 0.2f);
    AdvanceSeconds(0.5);
    EXPECT_EQ(dial.Value, 0);
}

TEST_F(Tweening, AFailingSetterIsLoggedWithItsObjectAndOthersGoOn) {
    Ref<Dial> target = dial;
    // This setter fails, and the healthy tween started after it must still reach its end.
    Tweens::Float(target, 0, 1, 0.1f, [](float) { throw std::runtime_error("broken dial"); });
    Turn(1, 0.1f);
    AdvanceSeconds(0.2);
    EXPECT_EQ(dial.Value, 1);
    const auto errors = TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_THAT(errors.front(), testing::AllOf(testing::HasSubstr("Dial"), testing::HasSubstr("broken dial")));
}

}  // namespace
}  // namespace Harness
