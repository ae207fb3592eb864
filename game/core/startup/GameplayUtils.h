#pragma once

#include <cstdint>
#include <string>

namespace Game::GameplayUtils {

/// Stops game time, mutes the game sounds and writes the player's money to the plain preference "Money". The time
/// scale in use is remembered only while it is above 0, so a second pause keeps the first one's.
void PauseGame();
/// Unmutes the game sounds and restores the remembered time scale (1 before any pause).
void ResumeGame();
/// The flag changes nothing; it is kept for callers that pass one.
inline void ResumeGame(bool /*unused*/) {
    ResumeGame();
}
/// Whether game time stands still.
bool OnPause();

/// Writes a picture of the next frame to the persistent data folder as "screen-<width>x<height>-<yyMMdd-hhmmss>.png"
/// (12-hour clock, local time), at `sizeMultiplier` times the screen's size; 0 and 1 both give the screen's size.
void PerformScreenshot(int sizeMultiplier = 0);

/// The file name of a screenshot of that size taken at that local time, given in seconds since 1970.
std::string ScreenshotName(int width, int height, std::int64_t unixSeconds);

}  // namespace Game::GameplayUtils
