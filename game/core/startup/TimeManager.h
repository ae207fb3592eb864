#pragma once

#include <cstdint>

/// Cooldowns and new days on times that must survive restarts. Times are file times: 64-bit counts of 100 ns since
/// 1 January 1601 UTC, read from the device's clock; days are told apart in local time.
namespace Game::TimeManager {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;

/// The device clock's time now.
std::int64_t Now();
std::int64_t FromUnixMilliseconds(std::int64_t milliseconds);

/// While less than `seconds` have passed since `start`.
bool OnCoolDown(std::int64_t start, std::int64_t seconds);
/// Whole seconds left, truncated toward zero and negative once over; kept within the range of an int.
int RemainingCooldawn(std::int64_t start, std::int64_t seconds);
/// Midnight at the start of today, local time, as a file time.
std::int64_t Today();
/// Whether today's local date is later than the local date of `time`.
bool AnotherDay(std::int64_t time);

}  // namespace Game::TimeManager
