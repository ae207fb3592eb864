#include "engine/core/WallClock.h"
#include "tests/support/WorldTest.h"

namespace Harness {
namespace {

using Stages = WorldTest;

// A frame rate whose frames last no whole number of milliseconds must not make the wall clock run fast or slow.
TEST_F(Stages, TheWallClockKeepsPaceWithTheFramesAtAnyRate) {
    for (const double framesPerSecond : {20.0, 60.0, 144.0}) {
        FramesPerSecond = framesPerSecond;
        const std::int64_t start = WallClock::Milliseconds();
        AdvanceSeconds(60);
        EXPECT_EQ(WallClock::Milliseconds() - start, 60'000) << framesPerSecond << " frames a second";
        AdvanceFrames(1);
        EXPECT_NEAR(static_cast<double>(WallClock::Milliseconds() - start), 60'000 + 1000 / framesPerSecond, 0.5);
    }
}

}  // namespace
}  // namespace Harness
