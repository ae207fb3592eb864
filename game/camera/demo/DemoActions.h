#pragma once

#include <span>
#include <string_view>

#include "game/Game.h"

/// What the buttons of the camera-kit demonstration menus do.
namespace Game::DemoActions {

/// How a menu applies a mode button beyond switching the mode and the preset.
struct ModeStyle {
    bool LockCursor = true;  ///< Lock the cursor for the first- and third-person modes, free it for the rest.
    bool StopEffects = true;
};

/// Points the camera at `target`, switches to the mode of that button name and its input preset, and lays out the
/// touch controls that suit the preset; the shop mode presents `showcase` instead. Unknown names do nothing; a mode
/// that the scene lacks switches only the preset.
void SelectMode(std::string_view name, Ref<Transform> target, Ref<Transform> showcase, ModeStyle style);

/// Creates and plays the camera effect of that button name.
void PlayEffect(std::string_view name);

/// Pixels from the top left of the button `index` places below a column's toggle at `origin`.
Vec4 Slot(Vec2 origin, int index);
/// The toggle at the head of a column.
Vec4 Head(Vec2 origin);

}  // namespace Game::DemoActions
