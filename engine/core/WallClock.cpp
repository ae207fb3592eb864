/*
 * Gives the milliseconds since the Unix epoch from the system clock, or whatever an injected
 * source returns. The system clock can be set back, so a later call may return less.
 */
#include "engine/core/WallClock.h"

#include <chrono>

namespace Engine::WallClock {
namespace {

Source& Injected() {
    static Source source;
    return source;
}

}  // namespace

std::int64_t Milliseconds() {
    if (const Source& source = Injected()) return source();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

void SetSource(Source source) {
    Injected() = std::move(source);
}

}  // namespace Engine::WallClock
