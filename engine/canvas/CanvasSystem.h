#pragma once

#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Overlay.h"
#include "engine/scene/Scene.h"
#include "engine/scene/System.h"

namespace Engine {

class Canvas;
class Graphic;

/// Lays out the canvases for the screen, arranges their layout groups, draws them into the overlay, and finds the
/// element under a screen point for the pointer events.
class CanvasSystem final : public System {
public:
    CanvasSystem() = default;
    ~CanvasSystem() override;

    /// The size the canvases lay out for: the screen's, as the renderer sees it.
    PixelSize ScreenSize() const;

    /// Fits every canvas to the screen and arranges the layout groups, as each frame does before drawing.
    void LayOut();

    /// The topmost graphic that takes pointers at a screen point: inside its rectangle and its masks, below groups
    /// that block pointers, in the canvas with the highest sort order. None when there is none.
    Ref<Graphic> ElementAt(Vec2 screen) const;

    /// Running root canvases in drawing order.
    const std::vector<Canvas*>& Canvases() const;

    // For canvases as they start and stop running.
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);

private:
    /// What the elements above one pass down to it.
    struct Inherited {
        Rect Clip;
        float Alpha = 1;
    };

    void BeforeFrameHooks() override;
    void PrepareToDraw() override;
    /// Lays out and draws again when a picture is drawn at another size than the frame's.
    void RefillForPicture();

    void FitCanvases();
    void DrawTree(const Transform& node, Inherited inherited, Overlay& overlay);
    void FindIn(const Transform& node, Rect clip, Vec2 screen, Graphic*& topmost) const;

    std::vector<Canvas*> canvases;
    mutable std::vector<Canvas*> ordered;
    mutable bool sorted = false;
    bool refillHooked = false;
    PixelSize drawnFor;       ///< The screen the overlay holds the canvases for.
    Overlay::Mark drawnFrom;  ///< Where they begin in it.
};

}  // namespace Engine
