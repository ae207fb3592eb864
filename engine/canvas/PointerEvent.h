#pragma once

#include "engine/scene/Scene.h"

namespace Engine {

class Graphic;

/// One finger on the interface, from the frame it comes down to the frame its lifting is delivered. The same record
/// reaches every event of that finger and stays current in between, so a handler may keep a `Ref` to it and read it
/// each frame; it reads as none once the finger's last event is delivered.
class PointerEvent final : public Tracked {
public:
    /// The touch's id: the lowest integer free when it came down. The mouse is a finger too.
    int PointerId() const { return pointerId; }
    /// Pixels from the bottom left of the screen.
    Vec2 Position() const { return position; }
    /// Pixels moved since the last frame.
    Vec2 Delta() const { return delta; }
    Vec2 PressPosition() const { return pressPosition; }
    /// The real-time clock when it came down.
    float PressTime() const { return pressTime; }
    int TapCount() const { return tapCount; }
    /// Down, and not yet lifted: false while the up and the end of a drag are delivered.
    bool IsDown() const { return down; }
    /// Moved past the drag threshold and delivered to a drag handler.
    bool IsDragging() const { return dragging; }
    /// Lifting it over the object that took the down would click. A drag taken by another object ends that.
    bool IsEligibleForClick() const { return eligibleForClick; }

    /// The graphic it came down on.
    Ref<Graphic> PressedElement() const { return pressedElement; }
    /// The object that took the down: it gets the up and the click.
    Ref<SceneObject> PressTarget() const { return pressTarget; }
    /// The object that takes the drag, chosen at the down.
    Ref<SceneObject> DragTarget() const { return dragTarget; }

private:
    friend class PointerSystem;

    int pointerId = 0;
    Vec2 position, delta, pressPosition;
    float pressTime = 0;
    int tapCount = 1;
    bool down = true;
    bool dragging = false;
    bool eligibleForClick = true;
    Ref<Graphic> pressedElement;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;
};

// Interfaces of components that take pointer events. Each event goes to every running component of its object that
// takes it. The down goes to the nearest object, from the element under the finger up through its parents, that takes
// a down, up or click; the drag to the nearest that takes drags. Later events of the finger go to those same objects
// wherever it moves.

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& pointer) = 0;
};

/// The finger lifted, or the system took it away. After a click, if one was made.
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& pointer) = 0;
};

/// The finger lifted over the object that took its down, which no other object's drag took over meanwhile.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& pointer) = 0;
};

/// A drag begins once the finger has moved the threshold's distance from where it came down; then every frame in
/// which it moves is a drag, and its lifting ends the drag after the up.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& /*pointer*/) {}
    virtual void OnDrag(PointerEvent& pointer) = 0;
    virtual void OnEndDrag(PointerEvent& /*pointer*/) {}
    /// False for controls that follow the finger from its first movement, as a slider does.
    virtual bool UsesDragThreshold() const { return true; }
};

}  // namespace Engine
