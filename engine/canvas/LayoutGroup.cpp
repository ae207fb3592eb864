/*
 * Sizes and places the switched-on children of an element that have a CanvasRect, in a row, a
 * column or a grid. Enabling and disabling enter and remove the group in the parts of its own
 * CanvasRect. `Arrange` gathers the children, has `Place` measure their block first if the element
 * is to fit it, then calls `Place` again to move them through `PutChild`.
 */
#include "engine/canvas/LayoutGroup.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"

namespace Engine {

void LayoutGroup::OnEnable() {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) return Log::Error("{} arranges nothing without a CanvasRect on its object", Path());
    rect->parts->Layout = this;
}

void LayoutGroup::OnDisable() {
    // Another group may have taken the slot since, and its entry must stay.
    if (CanvasRect* rect = CanvasRect::Of(GetObject()); rect && rect->parts->Layout == this)
        rect->parts->Layout = nullptr;
}

CanvasRect& LayoutGroup::Rectangle() const {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) throw std::logic_error(fmt::format("The layout group {} needs a CanvasRect on its object", Path()));
    return *rect;
}

void LayoutGroup::Arrange() {
    std::vector<CanvasRect*>& list = *children;
    list.clear();
    for (const Transform* child : GetTransform().Children()) {
        if (!child->GetObject().IsSwitchedOn()) continue;
        CanvasRect* rect = CanvasRect::Of(child->GetObject());
        if (!rect) continue;
        // A child that fits itself to its own children needs its size before it is placed.
        if (LayoutGroup* inner = rect->GetLayout(); inner && inner->FitToChildren) inner->Arrange();
        list.push_back(rect);
    }
    CanvasRect& own = Rectangle();
    const Vec2 padding(Padding.Left + Padding.Right, Padding.Bottom + Padding.Top);
    if (FitToChildren) {
        // Measuring moves nothing. In a column, children 30 and 50 high with a gap of 10 make 90;
        // padding of 5 above and below makes the element 100 high.
        const Vec2 block = Place(list, own.Size() - padding, true);
        const glm::bvec2 fitted = FittedAxes();
        Vec2 size = own.Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (fitted[axis]) size[axis] = block[axis] + padding[axis];
        }
        own.SetSize(size);
    }
    Place(list, own.Size() - padding, false);
}

Vec2 LayoutGroup::Alignment() const {
    const int index = static_cast<int>(ChildAlignment);
    return {float(index % 3) / 2, float(index / 3) / 2};
}

void LayoutGroup::PutChild(CanvasRect& child, Vec2 topLeft, Vec2 size) const {
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    const Vec2 corner = Vec2(Padding.Left, -Padding.Top) + Vec2(topLeft.x, -topLeft.y);
    // The position is the pivot's, with y upwards: a child of 100 by 40 at the inner corner, with
    // a centred pivot and no padding, goes to (50, -20).
    child.SetAnchoredPosition(corner + Vec2(child.Pivot().x * size.x, -(1 - child.Pivot().y) * size.y));
}

Vec2 LinearLayout::Place(std::vector<CanvasRect*>& children, Vec2 inner, bool measureOnly) {
    const int across = 1 - axis;
    // With no children, the unsigned size less one would wrap round to a huge number of gaps.
    const float gaps = children.empty() ? 0 : Spacing * float(children.size() - 1);
    // Three children in 320 units with gaps of 10 get (320 - 20) / 3 = 100 each.
    const float share = children.empty() ? 0 : (inner[axis] - gaps) / float(children.size());
    const float stretched = MaxAcross > 0 ? std::min(inner[across], MaxAcross) : inner[across];
    Vec2 block;
    for (const CanvasRect* child : children) {
        const Vec2 size = child->Size();
        block[axis] += ShareAlong ? share : size[axis];
        block[across] = std::max(block[across], StretchAcross ? stretched : size[across]);
    }
    block[axis] += gaps;
    if (measureOnly) return block;
    Vec2 at = BlockStart(block, inner);
    for (CanvasRect* child : children) {
        Vec2 size = child->Size();
        if (ShareAlong) size[axis] = share;
        if (StretchAcross) size[across] = stretched;
        Vec2 topLeft = at;
        topLeft[across] += (block[across] - size[across]) * Alignment()[across];
        PutChild(*child, topLeft, size);
        at[axis] += size[axis] + Spacing;
    }
    return block;
}

Vec2 GridLayout::Place(std::vector<CanvasRect*>& children, Vec2 inner, bool measureOnly) {
    const int count = static_cast<int>(children.size());
    int columns = Columns;
    // A row has one gap fewer than cells, so one is added to the width: 320 units, cells of 100
    // and gaps of 10 give 330 / 110 = 3.
    if (columns <= 0) columns = std::max(1, FloorToInt((inner.x + Spacing.x) / (CellSize.x + Spacing.x)));
    // No more columns than children, so that a single short row is aligned by its true width; at
    // least one, as the count is a divisor below.
    columns = std::max(1, std::min(columns, std::max(count, 1)));
    const int rows = (count + columns - 1) / columns;
    const Vec2 block(float(columns) * CellSize.x + float(columns - 1) * Spacing.x,
                     rows > 0 ? float(rows) * CellSize.y + float(rows - 1) * Spacing.y : 0);
    if (measureOnly) return block;
    const Vec2 start = BlockStart(block, inner);
    for (int i = 0; i < count; ++i) {
        const Vec2 cell(float(i % columns), float(i / columns));
        // With 3 columns, index 4 goes to column 1, row 1.
        PutChild(*children[i], start + cell * (CellSize + Spacing), CellSize);
    }
    return block;
}

}  // namespace Engine
