/*
 * Turns the device's millisecond clock into file-time ticks and answers cooldown and new-day
 * questions from them. The current time comes from Now, cooldown ends from EndOf, and calendar
 * comparisons go through LocalDate, which converts ticks back to Unix seconds for the C library.
 * Nothing is stored here: callers pass in the start times.
 */
#include "game/core/startup/TimeManager.h"

#include <algorithm>
#include <ctime>
#include <limits>

#include "engine/core/WallClock.h"

namespace Game::TimeManager {

namespace {

constexpr std::int64_t UnixEpochInTicks = 116'444'736'000'000'000;  ///< 1 January 1970 as a file time.
constexpr std::int64_t TicksPerMillisecond = 10'000;

/// The file time `seconds` after `start`, held at the ends of the 64-bit range rather than wrapping.
std::int64_t EndOf(std::int64_t start, std::int64_t seconds) {
    // In 64 bits the product would overflow beyond about 922 billion seconds; 128 bits hold both
    // product and sum, so the clamp sees the true value.
    __int128 end = static_cast<__int128>(start) + static_cast<__int128>(seconds) * TicksPerSecond;
    end = std::clamp<__int128>(end, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(end);
}

std::tm LocalDate(std::int64_t fileTime) {
    const std::time_t when = static_cast<std::time_t>((fileTime - UnixEpochInTicks) / TicksPerSecond);
    std::tm local{};
    localtime_r(&when, &local);
    return local;
}

}  // namespace

std::int64_t FromUnixMilliseconds(std::int64_t milliseconds) {
    return UnixEpochInTicks + milliseconds * TicksPerMillisecond;
}

std::int64_t Now() {
    return FromUnixMilliseconds(Engine::WallClock::Milliseconds());
}

bool OnCoolDown(std::int64_t start, std::int64_t seconds) {
    return Now() < EndOf(start, seconds);
}

int RemainingCooldawn(std::int64_t start, std::int64_t seconds) {
    // With 2.5 seconds left this gives 2; with 0.5 left it gives 0 while OnCoolDown still answers
    // true.
    const __int128 left = (static_cast<__int128>(EndOf(start, seconds)) - Now()) / TicksPerSecond;
    return static_cast<int>(
        std::clamp<__int128>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t Today() {
    std::tm midnight = LocalDate(Now());
    midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
    // A value of -1 makes mktime work out daylight saving for midnight itself, which can differ
    // from the current hour's on a changeover day.
    midnight.tm_isdst = -1;
    return UnixEpochInTicks + static_cast<std::int64_t>(std::mktime(&midnight)) * TicksPerSecond;
}

bool AnotherDay(std::int64_t time) {
    const std::tm then = LocalDate(time);
    const std::tm today = LocalDate(Now());
    // Days of the year compare only within one year: from 31 December to 1 January tm_yday falls
    // to 0 while the year rises. A time on a later date than today answers false.
    if (today.tm_year != then.tm_year) return today.tm_year > then.tm_year;
    return today.tm_yday > then.tm_yday;
}

}  // namespace Game::TimeManager
