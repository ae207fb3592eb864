#pragma once

#include "content/Content.h"

namespace Content::Panels {

/// Names for the panel's wiring and for tests.
inline constexpr const char* UpgradePanelName = "UpgradePanel";
/// The raise buttons are named "Raise" + the stat's name, the tabs "Tab" + the tab's name.
inline constexpr const char* RaiseButtonPrefix = "Raise";
inline constexpr const char* TabButtonPrefix = "Tab";

/// The upgrade panel: tabs of stats down the left, and for the chosen tab a row per stat with its level and a raise
/// button that spends an upgrade point. The level badge of the HUD opens it (or U on a keyboard), and a mark on the
/// badge shows while there are points to spend. The health bar lengthens with the health a raise brings.
void AddUpgradeScreen(SceneObject& canvas, SceneObject& hud);

}  // namespace Content::Panels
