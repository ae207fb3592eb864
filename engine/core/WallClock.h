#pragma once

#include <cstdint>
#include <functional>

/// The time of day as the device tells it. Game code reads it only through here, so that a test or a replay can put
/// a clock of its own in place and the same seed and inputs still give the same run.
namespace Engine::WallClock {

/// Milliseconds since 1 January 1970, UTC.
using Source = std::function<std::int64_t()>;

std::int64_t Milliseconds();

/// Replaces the system clock; an empty source restores it. Set it before the world runs: it is not guarded.
void SetSource(Source source);

}  // namespace Engine::WallClock
