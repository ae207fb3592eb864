/*
 * Owns one game world and drives it frame by frame. The constructors fill `options` and install
 * the wall clock before the world is built, and the destructor undoes this in reverse. Each way of
 * passing time ends in AdvanceFrames, the one place where the clock and the world move on.
 */
#include "tools/harness/Stage.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/scene/Scenes.h"

namespace Harness {
namespace {

std::filesystem::path MakeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "merrovan-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary data folder");
    return pattern;
}

}  // namespace

Stage::Stage(std::uint64_t seed) {
    options.Seed = seed;
    options.DataFolder = MakeDataFolder();
    // The source captures `this`, so it reads the member live and must be cleared before the Stage
    // is gone.
    WallClock::SetSource([this] { return WallClockMilliseconds; });
    world.emplace(options);
}

Stage::Stage(std::uint64_t seed, std::filesystem::path dataFolder) : ownsDataFolder(false) {
    options.Seed = seed;
    options.DataFolder = std::move(dataFolder);
    WallClock::SetSource([this] { return WallClockMilliseconds; });
    world.emplace(options);
}

Stage::~Stage() {
    world.reset();
    WallClock::SetSource({});
    if (!ownsDataFolder) return;
    std::error_code ignored;
    std::filesystem::remove_all(options.DataFolder, ignored);
}

void Stage::AdvanceFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // At 60 frames a second the clock steps 17, 16 and 17 ms, with carries of -0.33, 0.33 and
        // 0: exactly 50 ms after three frames.
        wallClockCarry += 1000 / FramesPerSecond;
        const std::int64_t shown = std::llround(wallClockCarry);
        WallClockMilliseconds += shown;
        wallClockCarry -= static_cast<double>(shown);
        world->RunFrame(1 / FramesPerSecond);
    }
}

void Stage::AdvanceSeconds(double seconds) {
    AdvanceFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
}

bool Stage::AdvanceUntil(const std::function<bool()>& done, double limitSeconds) {
    const long frames = std::lround(limitSeconds * FramesPerSecond);
    for (long frame = 0; frame < frames; ++frame) {
        // Asked before each frame, so a condition that already holds costs no time; the last
        // frame's result is checked after the loop.
        if (done()) return true;
        AdvanceFrames(1);
    }
    return done();
}

void Stage::EnterScene(std::string_view name) {
    Scenes::Load(name);
    AdvanceFrames(1);  // The load takes effect at the end of this frame...
    AdvanceFrames(1);  // ...and the new objects have their first frame in the next.
}

void Stage::Restart() {
    world.reset();
    // The same options give the same seed and folder, while the wall clock runs on from where it
    // was.
    world.emplace(options);
}

}  // namespace Harness
