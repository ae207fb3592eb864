#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

/// Runs the game without a player, for the tests and the playtest tool.
namespace Harness {
using namespace Engine;

/// A world without window or sound, with a data folder that is removed afterwards. Time passes only when asked.
class Stage {
public:
    double FramesPerSecond = 60;

    /// The wall clock that game code sees: it starts at noon on 1 June 2026, UTC, and advances with the frames, so a
    /// run never depends on when it happens.
    std::int64_t WallClockMilliseconds = 1'780'315'200'000;

    explicit Stage(std::uint64_t seed = 1);
    /// On a data folder of the caller's, which is kept, as a program run again on the same folder finds it.
    Stage(std::uint64_t seed, std::filesystem::path dataFolder);
    Stage(const Stage&) = delete;
    ~Stage();

    const std::filesystem::path& DataFolder() const { return options.DataFolder; }

    void AdvanceFrames(int count = 1);

    /// Real seconds, rounded to whole frames.
    void AdvanceSeconds(double seconds);

    /// Advances until `done` holds, and says whether it did within `limitSeconds`.
    [[nodiscard]] bool AdvanceUntil(const std::function<bool()>& done, double limitSeconds = 10);

    /// Loads a registered scene and runs its first frame.
    void EnterScene(std::string_view name);

    /// Quits and starts an empty world on the same data folder, as if the program were run again.
    void Restart();

    void Quit() { world.reset(); }

private:
    WorldOptions options;
    bool ownsDataFolder = true;
    std::optional<World> world;
    /// Milliseconds of frames that the wall clock has not shown yet, in -0.5..0.5, so that frames of a fractional
    /// length add up without drift.
    double wallClockCarry = 0;
};

}  // namespace Harness
