#pragma once

namespace Game {

/// Keys of the system settings, which a new game keeps: each member's name is its key in the save store.
enum class SystemSettingsList {
    QualityLevel = 0,
    FarClipPlane = 1,
    SoundVolume = 2,
    MusicVolume = 3,
    PerformanceDetected = 4
};

}  // namespace Game
