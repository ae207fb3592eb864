#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Harness {
using namespace Engine;

/// What a player would call a badly laid-out panel, measured on the canvas's element rectangles as last laid out:
/// text that does not fit its box, text or a control that leaves the screen, and two controls that overlap. A slider
/// that takes no finger is a gauge, not a control. Only what is switched on counts, controls only where no veil over
/// the whole screen drawn after them hides them from the fingers, and an element inside a mask only as far as the
/// mask shows it, so a list scrolled past its window is not at fault. Each fault is a line naming the paths.
std::vector<std::string> LayoutFaults(const SceneObject& root);

}  // namespace Harness
