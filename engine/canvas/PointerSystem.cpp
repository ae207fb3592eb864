#include "engine/canvas/PointerSystem.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

template <class Handler>
bool Takes(const SceneObject& object) {
    for (const auto& component : object.Components()) {
        if (component->IsRunning() && dynamic_cast<const Handler*>(component.get())) return true;
    }
    return false;
}

bool TakesPresses(const SceneObject& object) {
    return Takes<PointerDownHandler>(object) || Takes<PointerUpHandler>(object) || Takes<PointerClickHandler>(object);
}

/// The element's object or the nearest of its parents that passes the test.
template <class Test>
Ref<SceneObject> NearestFrom(const Ref<Graphic>& element, Test test) {
    if (!element) return nullptr;
    for (const Transform* node = &element->GetTransform(); node; node = node->Parent().Get()) {
        if (test(node->GetObject())) return node->GetObject();
    }
    return nullptr;
}

/// Calls the event on every running component of the object that takes it. A handler that fails is logged and the
/// others still hear of it.
template <class Handler>
void Deliver(const Ref<SceneObject>& target, void (Handler::*event)(PointerEvent&), PointerEvent& pointer) {
    SceneObject* object = target.Get();
    if (!object || !object->IsActive()) return;
    // By index, up to the count at the start: a handler may add components, which moves the list.
    const std::size_t count = object->Components().size();
    for (std::size_t i = 0; i < count && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsRunning()) Guarded(component, [&] { (handler->*event)(pointer); });
    }
}

}  // namespace

PointerSystem::PointerSystem() {
    // Made first, so that the input is read and the canvases are fitted before pointers are routed.
    World::Get<InputSystem>();
    World::Get<CanvasSystem>();
}

void PointerSystem::BeforeFrameHooks() {
    Process(World::Get<InputSystem>().Touches());
}

Ref<PointerEvent> PointerSystem::Pointer(int pointerId) const {
    for (const auto& pointer : pointers) {
        if (pointer->pointerId == pointerId) return *pointer;
    }
    return nullptr;
}

void PointerSystem::Process(std::span<const Touch> touches) {
    for (const Touch& touch : touches) {
        const auto found =
            std::ranges::find_if(pointers, [&](const auto& p) { return p->pointerId == touch.FingerId; });
        PointerEvent* pointer = found != pointers.end() ? found->get() : nullptr;
        switch (touch.Phase) {
            case TouchPhase::Began:
                if (pointer) break;
                // A finger that came down and moved on between two frames is pressed where it came down, and the
                // move follows at once, so that a stick or a drag sees it.
                Press(touch);
                if (touch.Position != touch.StartPosition) Move(*pointers.back(), touch.Position);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (pointer) Move(*pointer, touch.Position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled:
                if (!pointer) break;
                Move(*pointer, touch.Position);
                Release(*pointer, touch.Phase == TouchPhase::Ended);
                break;
        }
    }
    // A finger whose touch is gone without an end (the input was reset) lets go too.
    for (const auto& pointer : pointers) {
        const bool present =
            std::ranges::any_of(touches, [&](const Touch& t) { return t.FingerId == pointer->pointerId; });
        if (!present && pointer->down) Release(*pointer, false);
    }
    std::erase_if(pointers, [](const auto& pointer) { return !pointer->down; });
}

void PointerSystem::Press(const Touch& touch) {
    auto pointer = std::make_unique<PointerEvent>();
    pointer->pointerId = touch.FingerId;
    pointer->position = pointer->pressPosition = touch.StartPosition;
    pointer->pressTime = Time::RealNow();
    pointer->tapCount = touch.TapCount;
    pointer->pressedElement = World::Get<CanvasSystem>().ElementAt(touch.StartPosition);
    pointer->pressTarget = NearestFrom(pointer->pressedElement, TakesPresses);
    pointer->dragTarget = NearestFrom(pointer->pressedElement, Takes<DragHandler>);
    PointerEvent& record = *pointer;
    pointers.push_back(std::move(pointer));
    Deliver(record.pressTarget, &PointerDownHandler::OnPointerDown, record);
}

bool PointerSystem::UsesThreshold(const SceneObject& target) const {
    for (const auto& component : target.Components()) {
        const auto* handler = dynamic_cast<const DragHandler*>(component.get());
        if (handler && component->IsRunning() && !handler->UsesDragThreshold()) return false;
    }
    return true;
}

void PointerSystem::Move(PointerEvent& pointer, Vec2 position) {
    pointer.delta = position - pointer.position;
    pointer.position = position;
    const SceneObject* target = pointer.dragTarget.Get();
    if (!target || pointer.delta == Vec2(0)) return;
    if (!pointer.dragging) {
        const bool far = Distance(position, pointer.pressPosition) >= DragThreshold;
        if (!far && UsesThreshold(*target)) return;
        BeginDrag(pointer);
    }
    Deliver(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}

void PointerSystem::BeginDrag(PointerEvent& pointer) {
    pointer.dragging = true;
    // A drag taken by another object, as a scroll view takes it from a button in its list, ends the press.
    if (pointer.pressTarget && pointer.pressTarget != pointer.dragTarget) {
        pointer.eligibleForClick = false;
        Deliver(pointer.pressTarget, &PointerUpHandler::OnPointerUp, pointer);
        pointer.pressTarget = nullptr;
    }
    Deliver(pointer.dragTarget, &DragHandler::OnBeginDrag, pointer);
}

void PointerSystem::Release(PointerEvent& pointer, bool mayClick) {
    pointer.down = false;
    if (mayClick && pointer.eligibleForClick && pointer.pressTarget) {
        const Ref<Graphic> under = World::Get<CanvasSystem>().ElementAt(pointer.position);
        if (NearestFrom(under, TakesPresses) == pointer.pressTarget) {
            Deliver(pointer.pressTarget, &PointerClickHandler::OnPointerClick, pointer);
        }
    }
    Deliver(pointer.pressTarget, &PointerUpHandler::OnPointerUp, pointer);
    if (pointer.dragging) Deliver(pointer.dragTarget, &DragHandler::OnEndDrag, pointer);
}

}  // namespace Engine
