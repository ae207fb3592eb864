#pragma once

#include "engine/canvas/PointerEvent.h"

namespace Engine {

class CanvasRect;

/// A window onto content larger than itself, which a finger drags and which glides on after a flick. The content
/// is kept from leaving gaps at the viewport's edges. It counts real time, so menus scroll in a paused game.
///
/// Put a `RectMask` on the viewport to clip the content to it. Buttons in the content still take taps; a drag that
/// starts on one goes to the scroll view and ends the button's press.
class ScrollView final : public Component, public PointerDownHandler, public DragHandler {
public:
    Ref<CanvasRect> Content;
    /// The scroll view's own rectangle when none.
    Ref<CanvasRect> Viewport;
    bool Horizontal = true;
    bool Vertical = true;
    /// Keeps gliding after a flick, slowing down by `DecelerationRate`.
    bool Inertia = true;
    /// The share of its speed a glide keeps after a second.
    float DecelerationRate = 0.135f;
    /// Raised with the normalised position whenever the content moves.
    Signal<Vec2> Scrolled;
    /// Above 1, the content is a strip of this many equal pages along its one scrolling direction (horizontal when
    /// both are on): a drag ends by gliding to the nearest page, or to the next one after a flick.
    int Pages = 0;
    /// Raised with the page a glide ends on, when that differs from the page before.
    Signal<int> PageChanged;

    /// 0 with the content's left or bottom edge at the viewport's, 1 with its right or top edge there. An axis along
    /// which the content fits in the viewport reads 0.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Viewport units a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {}; }

    /// The page shown, or the one nearest to the position while between pages.
    int CurrentPage() const;
    /// Glides to a page, clamped to those there are.
    void GoToPage(int page);

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnPointerDown(PointerEvent& pointer) override;
    void OnBeginDrag(PointerEvent& pointer) override;
    void OnDrag(PointerEvent& pointer) override;
    void OnEndDrag(PointerEvent& pointer) override;

    CanvasRect* View() const;
    /// The content's rectangle in the viewport's local units.
    Rect ContentBox() const;
    /// How far the content must move to leave no gap, per axis.
    Vec2 Overshoot(const Rect& content) const;
    void MoveContent(Vec2 offset);
    int PagingAxis() const { return Horizontal ? 0 : 1; }
    /// The page position along the paging axis: 0 at the first page, 1 a page on.
    float PageAt() const;
    void GlideToPage(float seconds);

    int dragger = -1;  ///< The finger that drags it, or -1.
    Vec2 lastFinger;   ///< Viewport units: where that finger was at its last drag.
    Vec2 velocity;
    int targetPage = -1;  ///< The page a glide goes to, or -1.
    int shownPage = 0;    ///< The page the latest glide ended on.
};

}  // namespace Engine
