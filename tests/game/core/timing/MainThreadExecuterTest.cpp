/*
 * Checks that MainThreadExecuter spreads queued callbacks over frames, and that the first one made
 * stays in service while later ones remove their objects.
 */
#include <gmock/gmock.h>

#include "game/core/timing/MainThreadExecuter.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;

class Executer : public Harness::WorldTest {};

TEST_F(Executer, RunsAtMostItsShareOfCallbacksEachFrame) {
    // The look-up makes nothing by itself: it is empty until a component has been added, so
    // callers have to check it.
    EXPECT_FALSE(MainThreadExecuter::Instance());
    MainThreadExecuter& executer = SceneObject::Create("Executer").Add<MainThreadExecuter>();
    ASSERT_EQ(MainThreadExecuter::Instance().Get(), &executer);

    int ran = 0;
    for (int callback = 0; callback < 12; ++callback) executer.Run([&] { ++ran; });
    std::vector<int> perFrame;
    for (int frame = 0; frame < 4; ++frame) {
        const int before = ran;
        AdvanceFrames(1);
        perFrame.push_back(ran - before);
    }
    // Twelve callbacks at five a frame leave two for the third; the fourth shows that none runs
    // twice.
    EXPECT_THAT(perFrame, ElementsAre(5, 5, 2, 0));
}

TEST_F(Executer, TheFirstOneStaysAndLaterOnesRemoveTheirObjects) {
    MainThreadExecuter& first = SceneObject::Create("First").Add<MainThreadExecuter>();
    const Ref<SceneObject> second = SceneObject::Create("Second").Add<MainThreadExecuter>().GetObject();
    AdvanceFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(MainThreadExecuter::Instance().Get(), &first);
}

}  // namespace
}  // namespace Game
