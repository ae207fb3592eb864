#pragma once

#include <array>

#include "engine/scene/Scene.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutGroup;
class RectMask;

/// The rectangle of an interface element, laid out against its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle (0, 0 its bottom left, 1, 1 its top right). Apart, they stretch
/// the element with the parent; together, they pin it to a point. The pivot is a fraction of the element's own
/// rectangle: the point that the anchored position places, and that rotation and scale turn about. Sizes and
/// positions are in local canvas units, which the canvas scales to screen pixels.
///
/// The transform's local position is the element's pivot in its parent's units, so the world position is the pivot
/// in screen pixels, and moving the transform moves the anchored position with it. Every setter lays out the element
/// and its descendants at once.
class CanvasRect final : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 Pivot() const { return pivot; }
    /// From the anchor point (the anchors blended by the pivot) to the pivot.
    Vec2 AnchoredPosition() const;
    /// The size beyond the anchors' span: the whole size when the anchors meet.
    Vec2 SizeDelta() const { return sizeDelta; }

    // These keep the anchored position and the size delta.
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 fraction);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 delta);

    /// Pins the element to one point of its parent, with the pivot at the same fraction of itself, so that
    /// (1, 0) keeps a button `position` away from the bottom right corner whatever the screen's shape.
    void PinTo(Vec2 anchor, Vec2 position, Vec2 size);
    /// Stretches the element over its parent, its edges `insetMin` in from the bottom left and `insetMax` in from the
    /// top right.
    void Stretch(Vec2 insetMin = {}, Vec2 insetMax = {});

    /// Width and height in local units.
    Vec2 Size() const { return size; }
    /// Changes the size delta so that the size becomes this.
    void SetSize(Vec2 newSize);
    /// Around the pivot, in local units.
    Rect LocalRect() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    /// The corners in screen pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> ScreenCorners() const;
    /// The screen pixels that the element covers, as an upright box around its corners.
    Rect ScreenRect() const;
    /// A screen point in local units about the pivot.
    Vec2 ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const { return LocalRect().Contains(ScreenToLocal(screen)); }

    /// The parts of the element that the canvas asks for as it draws and routes pointers.
    Graphic* GetGraphic() const { return parts->Graphic; }
    CanvasGroup* GetGroup() const { return parts->Group; }
    RectMask* GetMask() const { return parts->Mask; }
    LayoutGroup* GetLayout() const { return parts->Layout; }
    Engine::Canvas* GetCanvas() const { return parts->Canvas; }

    /// The element's rectangle on an object, found quickly; null for an object that has none.
    static CanvasRect* Of(const SceneObject& object);

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class Graphic;
    friend class LayoutGroup;
    friend class RectMask;

    /// What the other canvas components of the object register while they run, so that drawing never searches.
    struct Parts {
        Engine::Graphic* Graphic = nullptr;
        Engine::CanvasGroup* Group = nullptr;
        Engine::RectMask* Mask = nullptr;
        Engine::LayoutGroup* Layout = nullptr;
        Engine::Canvas* Canvas = nullptr;
    };

    void OnEnable() override { Place(false); }
    void OnReparented() override { Place(false); }

    /// Computes the size and the anchor point from the parent's rectangle and keeps the anchored position. The
    /// children follow when the rectangle changed size, or when `moved` says that its pivot did.
    void Place(bool moved);
    Rect ParentRect() const;
    /// Where an anchored position of zero puts the pivot, in the parent's local units.
    Vec2 AnchorPointIn(const Rect& parent) const;
    void PlaceChildren();
    /// For a canvas: the size its screen gives it.
    void TakeScreen(Vec2 screenSize);

    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    Vec2 sizeDelta{100, 100};
    Vec2 size{100, 100};  ///< Local units, as of the latest placement.
    Vec2 anchorPoint;     ///< The anchor point at the latest placement.
    /// The parent at the latest placement. Moved to another parent since, the element keeps its place on screen; never
    /// placed under one (as the root of a template), it keeps its anchored position.
    Ref<Transform> placedUnder;
    Transient<Parts> parts;
};

}  // namespace Engine
