#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace Harness {
using namespace Engine;

/// What a player would call a badly laid-out panel, measured on the canvas's element rectangles as last laid out:
/// text that does not fit its box, text or a control that leaves the screen, and two controls that overlap. Only
/// what is switched on counts, and an element inside a mask only as far as the mask shows it, so a list scrolled
/// past its window is not at fault. Each fault is a line naming the elements' paths.
std::vector<std::string> LayoutFaults(const SceneObject& root);

}  // namespace Harness
