#pragma once

#include <vector>

#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Scene.h"

namespace Engine {

class CanvasRect;

/// Arranges the active children of its element, in child order, each frame before the canvas draws (and at once
/// through `Arrange`). The children it places are pinned to its top left corner; their pivots are kept.
class LayoutGroup : public Component {
public:
    Insets Padding;
    /// Where the children sit as a block when they do not fill the element.
    TextAlign ChildAlignment = TextAlign::UpperLeft;
    /// The element's size along the arranging direction follows what the children need, as a scroll view's content
    /// or a list of messages wants.
    bool FitToChildren = false;

    void Arrange();

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    /// Places the children in the element's inner area, which is `inner` in units from its top left corner
    /// (y grows downwards here), and returns the size of the block they make.
    virtual Vec2 Place(std::vector<CanvasRect*>& children, Vec2 inner, bool measureOnly) = 0;
    /// Which sides `FitToChildren` resizes.
    virtual glm::bvec2 FittedAxes() const = 0;

    /// Puts a child's rectangle at `topLeft` (units right and down from the inner area's top left) with this size.
    void PutChild(CanvasRect& child, Vec2 topLeft, Vec2 size) const;
    /// `ChildAlignment` as fractions: 0 at the left or top, 1 at the right or bottom.
    Vec2 Alignment() const;
    /// Where a block of this size starts in the inner area.
    Vec2 BlockStart(Vec2 block, Vec2 inner) const { return (inner - block) * Alignment(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasRect& Rectangle() const;

    Transient<std::vector<CanvasRect*>> children;  ///< Reused from frame to frame.
};

/// Children side by side (`Horizontal`) or one above the next, from the top.
class LinearLayout : public LayoutGroup {
public:
    float Spacing = 0;
    /// Children take the whole inner area across the direction of arranging.
    bool StretchAcross = false;
    /// With `StretchAcross`, children grow no wider (or taller) across than this; 0 sets no bound.
    float MaxAcross = 0;
    /// Children share the inner area's room along the direction in equal parts.
    bool ShareAlong = false;

protected:
    explicit LinearLayout(int axis) : axis(axis) {}
    LinearLayout(const LinearLayout&) = default;

private:
    Vec2 Place(std::vector<CanvasRect*>& children, Vec2 inner, bool measureOnly) override;
    glm::bvec2 FittedAxes() const override { return {axis == 0, axis == 1}; }

    int axis;  ///< 0 arranges along x, 1 along y.
};

class HorizontalLayout final : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout final : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size in rows from the top left, as many to a row as `Columns` says, or as fit when it is 0.
class GridLayout final : public LayoutGroup {
public:
    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    int Columns = 0;

private:
    Vec2 Place(std::vector<CanvasRect*>& children, Vec2 inner, bool measureOnly) override;
    glm::bvec2 FittedAxes() const override { return {false, true}; }
};

}  // namespace Engine
