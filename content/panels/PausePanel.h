#pragma once

#include "content/Content.h"

namespace Content::Panels {

/// Names under the pause canvas, for the panel's own wiring and for tests.
inline constexpr const char* PauseButtonName = "PauseButton";
inline constexpr const char* PausePanelName = "PausePanel";
inline constexpr const char* ResumeButtonName = "ResumeButton";
inline constexpr const char* SoundSliderName = "SoundSlider";
inline constexpr const char* MusicSliderName = "MusicSlider";
/// The switch beside a volume slider is named as the slider with this after it.
inline constexpr const char* SwitchSuffix = "Switch";
inline constexpr const char* ViewDistanceSliderName = "ViewDistanceSlider";
inline constexpr const char* TrafficSliderName = "TrafficSlider";
inline constexpr const char* AutoAimSwitchName = "AutoAimSwitch";
/// The quality buttons are named "Quality" + "Low", "Mid", "High" or "Ultra".
inline constexpr const char* QualityButtonPrefix = "Quality";

/// The gameplay screen and its pause: a round pause button at the top right, and the pause panel with the sound and
/// music volumes and their switches, the view distance, the traffic density, the auto-aim switch, the graphics quality
/// and a resume button. The panel opens over a dimmed, frozen world.
void AddPauseScreen();

}  // namespace Content::Panels
