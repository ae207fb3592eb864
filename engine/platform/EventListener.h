#pragma once

// The window's event pump hands every event it takes from the operating system to the listeners registered with
// `Window::AddListener`, in the order they registered, before the window acts on the event itself. Listeners (input,
// developer windows) include <SDL.h> in their own .cpp files to read the event; no header outside those sees it.
union SDL_Event;

namespace Engine {

class EventListener {
public:
    virtual ~EventListener() = default;

    /// Called on the main thread from `Window::PumpEvents`. The event lives only for the call.
    virtual void OnPlatformEvent(const SDL_Event& event) = 0;
};

}  // namespace Engine
