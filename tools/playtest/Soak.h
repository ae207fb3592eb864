#pragma once

#include <cstdint>

namespace Playtest {

struct SoakOptions {
    std::uint64_t Seed = 1;
    double Minutes = 1;  ///< Of game time.
};

/// Plays the gameplay scene with seeded random fingers and keys, checking after every second of play that nothing
/// broke. Prints how often it did each thing, then a hash of the final state as its last line; returns non-zero on
/// any failed check.
int RunSoak(const SoakOptions& options);

}  // namespace Playtest
