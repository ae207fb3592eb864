#pragma once

#include "content/Content.h"

namespace Content::Interface {

/// The object the controls facade finds its panels on.
inline constexpr const char* ControlsPath = "UI/Canvas/Game/Controls";

/// Builds "Controls" under the game screen: the panel switcher and the control panels, of which only "Character"
/// is active, with its sub-panel "OnGroundControls" open: the move stick on the left, the look pad over the right,
/// and the jump, sprint, crouch, action and fire buttons under the right thumb.
SceneObject& BuildControls(SceneObject& gameScreen);

}  // namespace Content::Interface
