#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Scene.h"

namespace Harness {
using namespace Engine;

/// What a player would call a badly laid-out panel, measured on the canvas's element rectangles as last laid out:
/// text that does not fit its box, text or a control that leaves the screen, and two controls that overlap. A slider
/// that takes no finger is a gauge, not a control. Only what is switched on counts, controls only where no veil over
/// the whole screen drawn after them hides them from the fingers, and an element inside a mask only as far as the
/// mask shows it, so a list scrolled past its window is not at fault. A text must not overlap another text, nor the
/// plate of another text (a badge, a card) unless it lies wholly on it. Each fault is a line naming the paths.
std::vector<std::string> LayoutFaults(const SceneObject& root);

/// The middle of the view, where the crosshair and what it is aimed at show: a square a fifth of the screen's width
/// (and no less than a third of its height) across, round the screen's centre. Nothing a finger works belongs on it.
Rect CrosshairBand(const SceneObject& onCanvas);

/// Each switched-on control under root whose shown rectangle covers the area, as a line naming it and what it covers.
std::vector<std::string> ControlsOver(const SceneObject& root, const Rect& area, std::string_view what);

/// The shown entries of the scrolled lists under `lists`: the children of each element named "Content".
std::vector<Ref<SceneObject>> ShownListEntries(SceneObject& lists);

}  // namespace Harness
