/*
 * Moves the content under a finger, on a flick's speed or towards a page, with each of these
 * ending in MoveContent, which also closes gaps at the edges and raises Scrolled. One finger at a
 * time owns the drag, from OnBeginDrag to OnEndDrag, and OnDrag measures the speed as it goes.
 * OnEndDrag then leaves either a target page or a velocity, and OnFrame works it off once no
 * finger drags, the page first.
 */
#include "engine/canvas/ScrollView.h"

#include <cmath>

#include "engine/canvas/CanvasRect.h"

namespace Engine {

CanvasRect* ScrollView::View() const {
    return Viewport ? Viewport.Get() : CanvasRect::Of(GetObject());
}

// Measured through the screen corners, so it holds when content and viewport differ in scale or
// parent. With either rectangle gone the box is empty.
Rect ScrollView::ContentBox() const {
    const CanvasRect* view = View();
    const CanvasRect* content = Content.Get();
    if (!view || !content) return {};
    // Starts inside out, so that the first corner sets both ends.
    Rect box{Vec2(Infinity), Vec2(-Infinity)};
    for (Vec2 corner : content->ScreenCorners()) {
        const Vec2 local = view->ScreenToLocal(corner);
        box.Min = glm::min(box.Min, local);
        box.Max = glm::max(box.Max, local);
    }
    return box;
}

// Needs a viewport, which MoveContent has checked. With a view from 0 to 100 and content from 10
// to 210, the shift is -10.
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
    // Converts a direction, not a point: subtracting the converted origin cancels the positions of
    // both transforms and leaves their scale and rotation.
    const auto inParent = [&](Vec2 along) {
        if (!parent) return along;
        return Vec2(parent->PointToLocal(view.PointToWorld(Vec3(along, 0)))) -
               Vec2(parent->PointToLocal(view.PointToWorld(Vec3(0))));
    };
    content->SetAnchoredPosition(content->AnchoredPosition() + inParent(offset));
    // Measured after the move, so the content is first put where asked and then pulled back by
    // whatever gap that opened.
    const Vec2 shift = Overshoot(ContentBox());
    if (shift != Vec2(0)) {
        content->SetAnchoredPosition(content->AnchoredPosition() + inParent(shift));
        for (int axis = 0; axis < 2; ++axis) {
            // An axis that met its edge loses its speed, while the other glides on.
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
        // With content 500 wide in a view of 100 the room is 400; a left edge at -100 from the
        // view's reads 0.25.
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

int ScrollView::CurrentPage() const {
    return Pages > 1 ? Clamp(RoundToInt(PageAt()), 0, Pages - 1) : 0;
}

float ScrollView::PageAt() const {
    const float position = NormalizedPosition()[PagingAxis()];
    // Vertical pages run from the top down, where the normalised position is 1.
    return (PagingAxis() == 1 ? 1 - position : position) * float(Pages - 1);
}

// Only sets the target; OnFrame does the moving.
void ScrollView::GoToPage(int page) {
    if (Pages > 1) targetPage = Clamp(page, 0, Pages - 1);
}

// Expects a target page, the content and a viewport, which OnFrame checks first.
void ScrollView::GlideToPage(float seconds) {
    const int axis = PagingAxis();
    // Of five pages, page 1 lies at 0.25, which is 0.75 when vertical.
    const float goal = float(targetPage) / float(Pages - 1);
    Vec2 position = NormalizedPosition();
    const float wanted = axis == 1 ? 1 - goal : goal;
    // Eases in over about a tenth of a second, and lands once within a hundredth of a unit.
    const float room = ContentBox().Size()[axis] - View()->LocalRect().Size()[axis];
    if (std::abs(wanted - position[axis]) * room < 0.01f || room <= 0) {
        position[axis] = wanted;
        SetNormalizedPosition(position);
        // Cleared before PageChanged is raised, so a listener may call GoToPage and start another
        // glide.
        targetPage = -1;
        if (CurrentPage() != shownPage) {
            shownPage = CurrentPage();
            PageChanged.Raise(shownPage);
        }
        return;
    }
    // Covers a share of what is left: a fifth in a frame of 1/60 second. The clamp keeps a long
    // frame from passing the goal.
    position[axis] = Lerp(position[axis], wanted, Clamp01(seconds * 12));
    SetNormalizedPosition(position);
}

void ScrollView::OnPointerDown(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(PointerEvent& pointer) {
    // Further fingers are ignored until the first one ends its drag.
    if (dragger >= 0 || !View()) return;
    targetPage = -1;
    dragger = pointer.PointerId();
    lastFinger = View()->ScreenToLocal(pointer.Position());
    velocity = {};
}

void ScrollView::OnDrag(PointerEvent& pointer) {
    if (pointer.PointerId() != dragger || !View()) return;
    const Vec2 at = View()->ScreenToLocal(pointer.Position());
    const Vec2 before = ContentBox().Min;
    MoveContent(at - lastFinger);
    // Speed comes from how far the content went, not the finger, so pulling against an edge builds
    // up none.
    const Vec2 moved = ContentBox().Min - before;
    lastFinger = at;
    // The glide keeps the speed of the last movements, blended so that one jerky frame does not decide it.
    const float seconds = Time::RealDelta();
    if (seconds > 0) velocity = Lerp(velocity, moved / seconds, 0.5f);
}

void ScrollView::OnEndDrag(PointerEvent& pointer) {
    if (pointer.PointerId() != dragger) return;
    dragger = -1;
    if (Pages > 1) {
        // A flick goes on to the next page in its direction; a slow drag settles on the nearest.
        constexpr float flickSpeed = 300;  // Viewport units a second.
        const int axis = PagingAxis();
        const float along = axis == 0 ? -velocity.x : velocity.y;  // Towards later pages.
        const float at = PageAt();
        // From 1.2 a forward flick goes to 2, while a backward flick or a slow drag goes to 1.
        // GoToPage clamps results beyond the ends.
        const float page = std::abs(along) < flickSpeed ? std::round(at)
                           : along > 0                  ? std::floor(at) + 1
                                                        : std::ceil(at) - 1;
        GoToPage(static_cast<int>(page));
        velocity = {};
    }
    if (!Inertia) velocity = {};
}

// Forgets the finger, as pointer events skip components that aren't running: a missed OnEndDrag
// would otherwise block later drags and glides.
void ScrollView::OnDisable() {
    dragger = -1;
    velocity = {};
    targetPage = -1;
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (dragger >= 0 || seconds <= 0) return;
    if (targetPage >= 0 && Content && View()) return GlideToPage(seconds);
    if (velocity == Vec2(0)) return;
    MoveContent(velocity * seconds);
    // The power makes the slowdown independent of frame rate: two half-second steps slow it as
    // much as one full second.
    velocity *= std::pow(DecelerationRate, seconds);
    // The decay only approaches zero, so a crawl is cut off here.
    if (Length(velocity) < 1) velocity = {};
}

}  // namespace Engine
