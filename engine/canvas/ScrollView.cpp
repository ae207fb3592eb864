#include "engine/canvas/ScrollView.h"

#include <cmath>

#include "engine/canvas/CanvasRect.h"

namespace Engine {

CanvasRect* ScrollView::View() const {
    return Viewport ? Viewport.Get() : CanvasRect::Of(GetObject());
}

Rect ScrollView::ContentBox() const {
    const CanvasRect* view = View();
    const CanvasRect* content = Content.Get();
    if (!view || !content) return {};
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 corner : content->ScreenCorners()) {
        const Vec2 local = view->ScreenToLocal(corner);
        box.Min = glm::min(box.Min, local);
        box.Max = glm::max(box.Max, local);
    }
    return box;
}

Vec2 ScrollView::Overshoot(const Rect& content) const {
    const Rect view = View()->LocalRect();
    Vec2 shift;
    for (int axis = 0; axis < 2; ++axis) {
        if (content.Size()[axis] <= view.Size()[axis]) {
            // Content that fits keeps to the top, or to the left.
            shift[axis] = axis == 1 ? view.Max.y - content.Max.y : view.Min.x - content.Min.x;
        } else if (content.Min[axis] > view.Min[axis]) {
            shift[axis] = view.Min[axis] - content.Min[axis];
        } else if (content.Max[axis] < view.Max[axis]) {
            shift[axis] = view.Max[axis] - content.Max[axis];
        }
    }
    return shift;
}

void ScrollView::MoveContent(Vec2 offset) {
    CanvasRect* content = Content.Get();
    if (!content || !View()) return;
    if (!Horizontal) offset.x = 0;
    if (!Vertical) offset.y = 0;
    // Offsets are in viewport units; the content's anchored position is in its parent's, usually the viewport.
    const Transform& view = View()->GetTransform();
    const Ref<Transform> parent = content->GetTransform().Parent();
    const auto inParent = [&](Vec2 along) {
        if (!parent) return along;
        return Vec2(parent->PointToLocal(view.PointToWorld(Vec3(along, 0)))) -
               Vec2(parent->PointToLocal(view.PointToWorld(Vec3(0))));
    };
    content->SetAnchoredPosition(content->AnchoredPosition() + inParent(offset));
    const Vec2 shift = Overshoot(ContentBox());
    if (shift != Vec2(0)) {
        content->SetAnchoredPosition(content->AnchoredPosition() + inParent(shift));
        for (int axis = 0; axis < 2; ++axis) {
            if (shift[axis] != 0) velocity[axis] = 0;
        }
    }
    if (offset != Vec2(0) || shift != Vec2(0)) Scrolled.Raise(NormalizedPosition());
}

Vec2 ScrollView::NormalizedPosition() const {
    if (!Content || !View()) return {};
    const Rect content = ContentBox(), view = View()->LocalRect();
    Vec2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        position[axis] = room > 0 ? Clamp01((view.Min[axis] - content.Min[axis]) / room) : 0;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    if (!Content || !View()) return;
    const Rect content = ContentBox(), view = View()->LocalRect();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = content.Size()[axis] - view.Size()[axis];
        if (room > 0) offset[axis] = (view.Min[axis] - Clamp01(position[axis]) * room) - content.Min[axis];
    }
    MoveContent(offset);
}

void ScrollView::OnPointerDown(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
    if (dragger >= 0 || !View()) return;
    dragger = pointer.PointerId();
    lastFinger = View()->ScreenToLocal(pointer.Position());
    velocity = {};
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    if (pointer.PointerId() != dragger || !View()) return;
    const Vec2 at = View()->ScreenToLocal(pointer.Position());
    const Vec2 before = ContentBox().Min;
    MoveContent(at - lastFinger);
    const Vec2 moved = ContentBox().Min - before;
    lastFinger = at;
    // The glide keeps the speed of the last movements, blended so that one jerky frame does not decide it.
    const float seconds = Time::RealDelta();
    if (seconds > 0) velocity = Lerp(velocity, moved / seconds, 0.5f);
}

void ScrollView::OnEndDrag(PointerEvent& pointer) {
    if (pointer.PointerId() == dragger) dragger = -1;
    if (!Inertia) velocity = {};
}

void ScrollView::OnDisable() {
    dragger = -1;
    velocity = {};
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (dragger >= 0 || seconds <= 0 || velocity == Vec2(0)) return;
    MoveContent(velocity * seconds);
    velocity *= std::pow(DecelerationRate, seconds);
    if (Length(velocity) < 1) velocity = {};
}

}  // namespace Engine
