/*
 * Tests how raw finger, mouse and key events become the touch list of each frame. Events queued
 * through Fingers take effect at the next AdvanceFrames, and Seen flattens the resulting list for
 * comparison. A touch runs from Began through Moved or Stationary to Ended or Cancelled, stays
 * listed for its final frame and is gone in the one after. The expected lists also fix the order
 * of entries.
 */
#include <gmock/gmock.h>

#include "engine/input/InputSystem.h"
#include "engine/input/PlatformInput.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace {
using namespace Harness;
using testing::ElementsAre;
using testing::Field;

/// This frame's touches as (id, phase, position).
std::vector<std::tuple<int, TouchPhase, Vec2>> Seen() {
    std::vector<std::tuple<int, TouchPhase, Vec2>> seen;
    for (const Touch& touch : PlatformInput::Touches()) seen.emplace_back(touch.FingerId, touch.Phase, touch.Position);
    return seen;
}

class Touches : public WorldTest {
protected:
    Fingers fingers{*this};
};

TEST_F(Touches, TwoFingersAreTrackedApartUnderTheLowestFreeIds) {
    using enum TouchPhase;
    // The device's finger numbers, 70 and 31, are replaced by small ids handed out in order of
    // arrival.
    fingers.Touch(70, {100, 100});
    fingers.Touch(31, {900, 200});
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Began, Vec2(100, 100)), std::tuple(1, Began, Vec2(900, 200))));

    fingers.MoveTo(31, {880, 260});
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Stationary, Vec2(100, 100)), std::tuple(1, Moved, Vec2(880, 260))));
    // The delta is measured from the previous frame, (880 - 900, 260 - 200), while the start
    // position stays where the finger landed.
    EXPECT_EQ(PlatformInput::Touches()[1].DeltaPosition, Vec2(-20, 60));
    EXPECT_EQ(PlatformInput::Touches()[1].StartPosition, Vec2(900, 200));

    fingers.Release(70);
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Ended, Vec2(100, 100)), std::tuple(1, Stationary, Vec2(880, 260))));

    // Id 0 is free again once its end has been seen; the other finger keeps its own.
    fingers.Touch(5, {300, 300});
    AdvanceFrames(1);
    // The list is in order of arrival and not sorted by id, so the new finger comes last although
    // it has id 0.
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(1, Stationary, Vec2(880, 260)), std::tuple(0, Began, Vec2(300, 300))));
}

TEST_F(Touches, ATapBetweenTwoFramesBeginsInOneAndEndsInTheNext) {
    using enum TouchPhase;
    fingers.Touch(1, {50, 60});
    fingers.MoveTo(1, {55, 60});
    fingers.Release(1);
    AdvanceFrames(1);
    // The move is folded into the first frame: the touch begins at its latest position and no
    // Moved phase is seen. The release waits a frame, so that Began and Ended are both visible.
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Began, Vec2(55, 60))));
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Ended, Vec2(55, 60))));
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), testing::IsEmpty());
}

TEST_F(Touches, QuickTapsNearbyCountUp) {
    const auto tapCount = [&](Vec2 position) {
        fingers.Touch(1, position);
        AdvanceFrames(1);
        const int count = PlatformInput::Touches()[0].TapCount;
        fingers.Release(1);
        // One frame shows the end and the second clears it, so entry 0 is the new finger at the
        // next call.
        AdvanceFrames(2);
        return count;
    };
    EXPECT_EQ(tapCount({200, 200}), 1);
    EXPECT_EQ(tapCount({210, 205}), 2);
    EXPECT_EQ(tapCount({205, 200}), 3);
    EXPECT_EQ(tapCount({600, 200}), 1);  // too far away
    AdvanceSeconds(0.5);
    // The place is the same as for the previous tap, so only the elapsed time can have reset the
    // count.
    EXPECT_EQ(tapCount({600, 200}), 1);  // too late
}

TEST_F(Touches, TheMouseActsAsOneMoreFinger) {
    using enum TouchPhase;
    fingers.Touch(9, {10, 10});
    fingers.MoveMouse({400, 300});
    fingers.PressMouse();
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Began, Vec2(10, 10)), std::tuple(1, Began, Vec2(400, 300))));
    EXPECT_TRUE(PlatformInput::MouseButtonWentDown(MouseButton::Left));

    fingers.MoveMouse({420, 330});
    AdvanceFrames(1);
    EXPECT_EQ(Seen()[1], std::tuple(1, Moved, Vec2(420, 330)));
    // The mouse delta is per frame too: (420 - 400, 330 - 300).
    EXPECT_EQ(World::Get<InputSystem>().MouseDelta(), Vec2(20, 30));

    fingers.ReleaseMouse();
    fingers.MoveMouse({500, 500});  // no finger follows a mouse whose button is up
    AdvanceFrames(1);
    // The touch ends where the mouse was at the release, not at the later (500, 500).
    EXPECT_EQ(Seen()[1], std::tuple(1, Ended, Vec2(420, 330)));
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, Stationary, Vec2(10, 10))));
}

TEST_F(Touches, GoingToTheBackgroundLetsGoOfEverything) {
    fingers.Touch(1, {10, 10});
    fingers.PressKey(Key::W);
    AdvanceFrames(2);
    // Neither the finger nor the key is released by the test. The switch to the background alone
    // ends both, and the touch is marked Cancelled so that it cannot be taken for a finished tap.
    World::Current().SetInBackground(true);
    AdvanceFrames(1);
    EXPECT_THAT(Seen(), ElementsAre(std::tuple(0, TouchPhase::Cancelled, Vec2(10, 10))));
    EXPECT_TRUE(PlatformInput::KeyWentUp(Key::W));
    EXPECT_FALSE(PlatformInput::IsKeyHeld(Key::W));
}

}  // namespace
