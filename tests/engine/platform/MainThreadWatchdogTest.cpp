/*
 * Checks that the watchdog stays quiet while frames run and reports a main thread that stops
 * answering once, as an error in the log.
 */
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/MainThreadWatchdog.h"
#include "tests/support/WorldTest.h"

namespace Engine {
namespace {

class Watchdog : public Harness::WorldTest {};

TEST_F(Watchdog, ReportsEachStallOnceAndNotAMainThreadThatRunsFrames) {
    MainThreadWatchdog& watchdog = MainThreadWatchdog::Create();
    watchdog.Start(0.5);
    for (int frame = 0; frame < 20; ++frame) {
        AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(watchdog.Reports(), 0);

    watchdog.BlockMainThreadForTest();
    // 600 ms outlasts the 0.5 s limit given to Start, while the 20 ms pauses above stay far below
    // it.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_EQ(watchdog.Reports(), 1) << "one report however long the stall";
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("The main thread has not answered")));
    AdvanceFrames(1);
}

}  // namespace
}  // namespace Engine
