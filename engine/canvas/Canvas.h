#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

class CanvasRect;

/// How a canvas turns its units into screen pixels.
enum class CanvasScaling {
    /// `ScaleFactor` pixels to the unit on every screen.
    ConstantPixelSize,
    /// Scales the reference resolution to the screen, as `Match` says.
    ScaleWithScreen,
};

/// Which side of the reference resolution a screen of another shape follows.
enum class ScreenMatch {
    /// Blends between following the width (0) and the height (1) by `MatchWidthOrHeight`, evenly in scale.
    WidthOrHeight,
    /// The whole reference area stays on screen; the canvas grows along the screen's longer side.
    Expand,
    /// The canvas covers the screen and crops the reference area along its longer side.
    Shrink,
};

/// The root of an interface: its object's rectangle (a `CanvasRect` on the same object) covers the screen, and all
/// elements below it are drawn over the 3D scene in the order of the hierarchy, later siblings over earlier ones and
/// children over their parents. Canvases are drawn by `SortOrder`, and equal orders by age.
///
/// The canvas puts its object at the centre of the screen with the scale of its units, so that world positions
/// below it are screen pixels. Place it at the root of the scene or below objects that are neither moved nor turned.
/// A canvas below another canvas is only an element of that one.
class Canvas final : public Component {
public:
    CanvasScaling Scaling = CanvasScaling::ScaleWithScreen;
    float ScaleFactor = 1;                 ///< Pixels to the unit with `ConstantPixelSize`.
    Vec2 ReferenceResolution{1920, 1080};  ///< Pixels of the screen the interface was authored for.
    ScreenMatch Match = ScreenMatch::WidthOrHeight;
    float MatchWidthOrHeight = 0.5f;  ///< 0 follows the width, 1 the height.
    int SortOrder = 0;

    /// Screen pixels to the unit, as of the latest layout.
    float Scale() const { return scale; }
    /// The canvas's size in its own units.
    Vec2 Size() const;
    bool IsRoot() const { return root; }

    /// Lays the canvas out for a screen of this size: its own rectangle and, where it changed, everything in it.
    void Fit(Vec2 screenSize);
    /// The scale that the settings give on a screen of this size.
    float ScaleFor(Vec2 screenSize) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasRect& Rectangle() const;

    float scale = 1;
    Vec2 screen;  ///< Pixels, as of the latest layout.
    bool root = false;
};

}  // namespace Engine
