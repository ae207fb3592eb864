#pragma once

#include "engine/platform/EventListener.h"

namespace Engine {

/// Hands the platform's keyboard, mouse and touch events to the `InputSystem` in its own terms: keys by their place,
/// positions in pixels from the bottom left, one number per finger. The mouse events that the platform makes up from
/// touches, and the touches it makes up from the mouse, are dropped, since the input system lets the mouse act as a
/// finger itself. Only this translation knows the platform's events; register it with the window.
class SdlInput final : public EventListener {
public:
    void OnPlatformEvent(const SDL_Event& event) override;
};

}  // namespace Engine
