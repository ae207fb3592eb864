#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/canvas/PointerEvent.h"
#include "engine/scene/System.h"

namespace Engine {

struct Touch;

/// Turns the touches of each frame into pointer events on the canvases' elements, before the frame hooks. Fingers are
/// independent: each has its own record and its own targets, so two controls can be worked at once.
class PointerSystem final : public System {
public:
    /// Pixels a finger moves from where it came down before a drag begins; small enough for a deliberate swipe,
    /// large enough that a tap by a moving thumb stays a tap.
    float DragThreshold = 10;

    PointerSystem();

    /// Delivers the events of one frame's touches. Each frame does this with the input's touches.
    void Process(std::span<const Touch> touches);

    /// The record of a finger that is down, or none.
    Ref<PointerEvent> Pointer(int pointerId) const;

private:
    void BeforeFrameHooks() override;

    void Press(const Touch& touch);
    void Move(PointerEvent& pointer, Vec2 position);
    void Release(PointerEvent& pointer, bool mayClick);
    void BeginDrag(PointerEvent& pointer);
    bool UsesThreshold(const SceneObject& target) const;

    std::vector<std::unique_ptr<PointerEvent>> pointers;
};

}  // namespace Engine
