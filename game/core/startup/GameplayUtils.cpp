/*
 * Pausing sets the time scale to 0 and resuming puts the old one back, with one file-level
 * variable carrying it between the two calls. Screenshots are named from the screen size and local
 * time, then requested from the renderer.
 */
#include "game/core/startup/GameplayUtils.h"

#include <ctime>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/WallClock.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Preferences.h"
#include "game/Game.h"
#include "game/core/sound/SoundManager.h"
#include "game/economy/profile/PlayerInfoManager.h"

namespace Game::GameplayUtils {

namespace {

float currentTimeScale = 1;  ///< The scale to restore on resume.

}  // namespace

void PauseGame() {
    // Pausing at 0.5 stores 0.5; a second pause sees 0 and stores nothing, so resuming returns to
    // 0.5 and not to a standstill.
    if (Time::Scale() > 0) currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance().SetGameSoundMuted(true);
    PreferenceStore& preferences = Preferences::Store();
    preferences.SetInt("Money", Character::PlayerInfoManager::Money());
    preferences.Save();
}

void ResumeGame() {
    SoundManager::Instance().SetGameSoundMuted(false);
    Time::SetScale(currentTimeScale);
}

bool OnPause() {
    return Time::Scale() == 0;
}

std::string ScreenshotName(int width, int height, std::int64_t unixSeconds) {
    const std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    localtime_r(&when, &local);
    // Six date digits, a dash and six time digits take 13 characters plus the terminator, which
    // fits; 14:07:09 is written as 020709.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%y%m%d-%I%M%S", &local);
    return fmt::format("screen-{}x{}-{}.png", width, height, stamp);
}

void PerformScreenshot(int sizeMultiplier) {
    const std::string name = ScreenshotName(Screen::Width(), Screen::Height(), WallClock::Milliseconds() / 1000);
    const std::string path = Files::PersistentDataFolder().generic_string() + "/" + name;
    // Zero and negative multipliers are raised to 1.
    World::Get<RenderSystem>().RequestScreenshot(path, std::max(sizeMultiplier, 1));
    Log::Info("Screenshot saved to location: {}", path);
}

}  // namespace Game::GameplayUtils
