#include "engine/platform/Window.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

struct Window::Platform {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
};

namespace {

void RequestEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

/// On a desktop without a display server the platform's probes print lines of their own; asking first keeps the
/// program's word to one line.
bool HasDisplayServer() {
#if defined(__linux__) && !defined(__ANDROID__)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
#else
    return true;
#endif
}

/// The video driver stays up once started, for the program's life: shutting it down unloads the graphics driver,
/// which leaves what it allocated behind. Only a change between on-screen and off-screen restarts it.
void StartVideo(bool offscreen) {
    static std::optional<bool> startedOffscreen;
    if (!offscreen && !HasDisplayServer()) {
        throw PlatformUnavailable("No display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    }
    if (startedOffscreen == offscreen) return;
    if (startedOffscreen) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    startedOffscreen.reset();
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // When the X server that DISPLAY names is not there, the platform goes on to probe for a Wayland one, whose
        // library prints a line of its own; without WAYLAND_DISPLAY there is none to find.
        if (!std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw PlatformUnavailable(fmt::format("No display to open a window on: {}", SDL_GetError()));
    }
    // Without a display the platform falls back to drivers that show nothing; a visible window must not.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw PlatformUnavailable("No display to open a window on: set DISPLAY or WAYLAND_DISPLAY");
    }
    // Holding the library ourselves keeps it loaded when the last window closes.
    RequestEs3();
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        throw PlatformUnavailable(fmt::format("No OpenGL ES library: {}", SDL_GetError()));
    }
    startedOffscreen = offscreen;
}

}  // namespace

Window& Window::Open(const WindowOptions& options) {
    if (current) throw std::logic_error("A window is already open");
    StartVideo(options.Offscreen);
    RequestEs3();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    auto platform = std::make_unique<Platform>();
    platform->Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.Width, options.Height, flags);
    if (!platform->Handle) {
        throw PlatformUnavailable(fmt::format("No window with OpenGL ES 3.0 can be opened: {}", SDL_GetError()));
    }
    platform->Context = SDL_GL_CreateContext(platform->Handle);
    if (!platform->Context) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(platform->Handle);
        throw PlatformUnavailable(fmt::format("No OpenGL ES 3.0 context: {}", reason));
    }
    ++generation;
    current = new Window(platform.release(), options.Offscreen);
    return *current;
}

Window& Window::OpenOrReuseOffscreen() {
    if (current) return *current;
    WindowOptions options;
    options.Offscreen = true;
    return Open(options);
}

void Window::Close() {
    delete current;
    current = nullptr;
}

Window::Window(Platform* platform, bool offscreen) : platform(platform), offscreen(offscreen) {}

Window::~Window() {
    SDL_GL_DeleteContext(platform->Context);
    SDL_DestroyWindow(platform->Handle);
    delete platform;
}

PixelSize Window::DrawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(platform->Handle, &size.Width, &size.Height);
    return size;
}

float Window::Dpi() const {
    float dpi = 0;
    const int display = SDL_GetWindowDisplayIndex(platform->Handle);
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 160;
    return dpi;
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(platform->Handle, width, height);
}

void Window::SetVisible(bool visible) {
    if (visible) {
        SDL_ShowWindow(platform->Handle);
    } else {
        SDL_HideWindow(platform->Handle);
    }
}

void Window::SetCursorLocked(bool locked) {
    if (SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE) != 0 && locked) {
        Log::Warning("The cursor cannot be locked: {}", SDL_GetError());
    }
}

bool Window::IsCursorLocked() const {
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

void Window::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::AddListener(EventListener& listener) {
    if (std::ranges::find(listeners, &listener) == listeners.end()) listeners.push_back(&listener);
}

void Window::RemoveListener(EventListener& listener) {
    std::erase(listeners, &listener);
}

void Window::PumpEvents(World& world) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A copy, so that a listener may register or leave while it is called.
        const std::vector<EventListener*> receivers = listeners;
        for (EventListener* listener : receivers) listener->OnPlatformEvent(event);
        switch (event.type) {
            case SDL_QUIT: world.RequestQuit(); break;
            case SDL_APP_WILLENTERBACKGROUND: hidden = true; break;
            case SDL_APP_DIDENTERFOREGROUND: hidden = false; break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: hidden = true; break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: hidden = false; break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: unfocused = true; break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: unfocused = false; break;
                    default: break;
                }
                break;
            default: break;
        }
        SetBackground(world, hidden || unfocused);
    }
}

void Window::SetBackground(World& world, bool background) {
    // The world ignores a repeated state itself, but asking it only on a change keeps the pump cheap.
    if (background == inBackground) return;
    inBackground = background;
    world.SetInBackground(background);
}

void* Window::NativeWindow() const {
    return platform->Handle;
}
void* Window::NativeContext() const {
    return platform->Context;
}

void Window::Present() {
    SDL_GL_SwapWindow(platform->Handle);
}

void Window::SetVerticalSync(bool on) {
    // Some platforms refuse one setting or the other; the frame loop's own cap still holds then.
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) Log::Warning("Vertical sync cannot be turned {}", on ? "on" : "off");
}

}  // namespace Engine
