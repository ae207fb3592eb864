/*
 * Keeps an element's size and local position in step with its parent's rectangle. Changing the
 * anchors or the pivot reads the anchored position first and writes it back afterwards; Place then
 * recomputes the size and goes down into the children when the rectangle they are laid out against
 * has changed. The anchor point and parent stored at the latest placement tell a later one how far
 * the element stood from its old anchor.
 */
#include "engine/canvas/CanvasRect.h"

#include <typeinfo>

#include "engine/canvas/Canvas.h"

namespace Engine {

CanvasRect* CanvasRect::Of(const SceneObject& object) {
    // An exact type test is cheaper than a cast, and the rectangle usually follows the transform.
    for (const auto& component : object.Components()) {
        if (typeid(*component) == typeid(CanvasRect)) return static_cast<CanvasRect*>(component.get());
    }
    return nullptr;
}

Rect CanvasRect::ParentRect() const {
    const Ref<Transform> parent = GetTransform().Parent();
    const CanvasRect* parentRect = parent ? Of(parent->GetObject()) : nullptr;
    return parentRect ? parentRect->LocalRect() : Rect{};
}

Vec2 CanvasRect::AnchorPointIn(const Rect& parent) const {
    // With a parent from -100 to 100, anchors 0.25 and 0.75 give -50 and 50, and a pivot of 0.5
    // puts the point at 0.
    const Vec2 low = parent.Min + anchorMin * parent.Size(), high = parent.Min + anchorMax * parent.Size();
    return low + (high - low) * pivot;
}

Vec2 CanvasRect::AnchoredPosition() const {
    const Vec2 local = GetTransform().LocalPosition();
    const Ref<Transform> parent = GetTransform().Parent();
    // Under the same parent the stored point counts, even if the parent has been resized since.
    // Under a new one the offset is measured afresh, which leaves the local position as it is.
    if (!placedUnder || placedUnder == parent) return local - anchorPoint;
    return local - AnchorPointIn(ParentRect());
}

void CanvasRect::Place(bool moved) {
    if (parts->Canvas && parts->Canvas->IsRoot()) return;  // Its screen places it.
    // The offset is read against the old anchor point before the new one is stored. If a parent
    // grows from -100..100 to -150..150, an element anchored at 1 and standing at 90 keeps its
    // offset of -10 and moves to 140.
    SetAnchoredPosition(AnchoredPosition());
    const Rect span = ParentRect();
    const Vec2 newSize = (anchorMax - anchorMin) * span.Size() + sizeDelta;
    if (newSize != size) {
        size = newSize;
        moved = true;
    }
    // A new pivot shifts the local rectangle without resizing it, so the children must follow then
    // too.
    if (moved) PlaceChildren();
}

void CanvasRect::PlaceChildren() {
    for (const Transform* child : GetTransform().Children()) {
        if (CanvasRect* rect = Of(child->GetObject())) rect->Place(false);
    }
}

void CanvasRect::TakeScreen(Vec2 screenSize) {
    placedUnder = GetTransform().Parent();
    anchorPoint = GetTransform().LocalPosition();
    if (screenSize == size) return;
    size = screenSize;
    PlaceChildren();
}

void CanvasRect::SetAnchorMin(Vec2 anchor) {
    SetAnchors(anchor, anchorMax);
}

void CanvasRect::SetAnchorMax(Vec2 anchor) {
    SetAnchors(anchorMin, anchor);
}

void CanvasRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin && max == anchorMax) return;
    const Vec2 anchored = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(anchored);
    Place(false);
}

void CanvasRect::SetPivot(Vec2 fraction) {
    if (fraction == pivot) return;
    const Vec2 anchored = AnchoredPosition();
    pivot = fraction;
    SetAnchoredPosition(anchored);
    Place(true);
}

void CanvasRect::SetAnchoredPosition(Vec2 position) {
    Transform& transform = GetTransform();
    placedUnder = transform.Parent();
    anchorPoint = AnchorPointIn(ParentRect());
    const Vec3 local = transform.LocalPosition();
    if (Vec2(local) != anchorPoint + position) transform.SetLocalPosition({anchorPoint + position, local.z});
}

void CanvasRect::SetSizeDelta(Vec2 delta) {
    if (delta == sizeDelta) return;
    sizeDelta = delta;
    Place(false);
}

void CanvasRect::SetSize(Vec2 newSize) {
    // The size is the anchors' span plus the delta: with a span of 300 and a delta of -20, asking
    // for 200 instead of 280 gives -100.
    SetSizeDelta(sizeDelta + newSize - size);
}

void CanvasRect::PinTo(Vec2 anchor, Vec2 position, Vec2 newSize) {
    SetAnchors(anchor, anchor);
    SetPivot(anchor);
    SetSizeDelta(newSize);
    SetAnchoredPosition(position);
}

void CanvasRect::Stretch(Vec2 insetMin, Vec2 insetMax) {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta(-(insetMin + insetMax));
    // Insets of 10 and 30 with a pivot of 0.5 give 5 - 15 = -10: in a parent from 0 to 200 the
    // pivot lands at 90, and the width of 160 spans 10 to 170.
    SetAnchoredPosition(insetMin * (Vec2(1) - pivot) - insetMax * pivot);
}

std::array<Vec2, 4> CanvasRect::ScreenCorners() const {
    const Rect local = LocalRect();
    const Transform& transform = GetTransform();
    const auto corner = [&](Vec2 point) { return Vec2(transform.PointToWorld({point, 0})); };
    return {corner(local.Min), corner({local.Min.x, local.Max.y}), corner(local.Max),
            corner({local.Max.x, local.Min.y})};
}

Rect CanvasRect::ScreenRect() const {
    // Starts inside out, so that the first corner sets both bounds.
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 corner : ScreenCorners()) {
        box.Min = glm::min(box.Min, corner);
        box.Max = glm::max(box.Max, corner);
    }
    return box;
}

Vec2 CanvasRect::ScreenToLocal(Vec2 screen) const {
    return Vec2(GetTransform().PointToLocal({screen, 0}));
}

}  // namespace Engine
