#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/EventListener.h"

namespace Engine {

class World;

/// A size in whole pixels.
struct PixelSize {
    int Width = 0;
    int Height = 0;

    float Aspect() const { return Height > 0 ? float(Width) / float(Height) : 1.0f; }
    bool operator==(const PixelSize&) const = default;
};

/// The platform cannot give what the program needs: no display, or no OpenGL ES 3.0. The message is one line that
/// says which, fit to show to a person.
class PlatformUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string Title = "Merrovan";
    int Width = 1280;  ///< Pixels of the client area, before any scaling of the desktop.
    int Height = 720;
    /// Draws into memory only, through the platform's off-screen video driver: no display is needed, and nothing is
    /// shown. Tests and the gallery use it.
    bool Offscreen = false;
};

/// The program's one window with its OpenGL ES 3.0 context, which stays current on the main thread. At most one is
/// open at a time; the renderer draws into whichever is.
class Window {
public:
    /// Opens the window and makes its context current. Throws `PlatformUnavailable`.
    static Window& Open(const WindowOptions& options);

    /// The open window, or an off-screen one opened now for drawing without a display.
    static Window& OpenOrReuseOffscreen();

    /// Null when none is open.
    static Window* Current() { return current; }

    /// Destroys the window and its context; GPU objects made in it are then left alone, never deleted. A window
    /// still open at exit stays open, so that objects kept in statics can let go of theirs while it exists.
    static void Close();

    Window(const Window&) = delete;
    ~Window();

    /// The drawable area in pixels, which can differ from the window's size on dense screens.
    PixelSize DrawableSize() const;
    /// Dots per inch of the display the window is on; 160 when the platform does not say.
    float Dpi() const;
    bool IsOffscreen() const { return offscreen; }
    /// Unlike an on-screen window, an off-screen one can be given any size.
    void Resize(int width, int height);

    /// Hides or shows the window; the pump then reports it as the system's own hiding would.
    void SetVisible(bool visible);

    /// A locked cursor is held inside the window and hidden, and the mouse reports only its movement, so that it
    /// can turn a view without ever leaving the window.
    void SetCursorLocked(bool locked);
    bool IsCursorLocked() const;
    void SetCursorVisible(bool visible);

    void AddListener(EventListener& listener);
    void RemoveListener(EventListener& listener);

    /// Takes all pending events: listeners first, then focus and minimising reach `World::SetInBackground`, and a
    /// request to close reaches `World::RequestQuit`.
    void PumpEvents(World& world);

    /// Shows what was drawn since the last call.
    void Present();
    /// Whether `Present` waits for the display's refresh.
    void SetVerticalSync(bool on);

    /// For the engine's back ends that speak to the platform directly: its window and context handles.
    void* NativeWindow() const;
    void* NativeContext() const;

    /// Counts the times the context was lost and made anew, so that GPU objects can tell a stale handle.
    static unsigned ContextGeneration() { return generation; }

private:
    struct Platform;

    Window(Platform* platform, bool offscreen);
    void SetBackground(World& world, bool background);

    static inline Window* current = nullptr;
    static inline unsigned generation = 0;

    Platform* platform;
    std::vector<EventListener*> listeners;
    bool offscreen;
    bool hidden = false;        ///< Minimised or hidden by the system.
    bool unfocused = false;     ///< Another window has the keyboard.
    bool inBackground = false;  ///< What the world was last told.
};

}  // namespace Engine
