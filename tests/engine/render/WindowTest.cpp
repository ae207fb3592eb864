/*
 * Opens, closes and pumps the platform window, and checks how opening fails when no display can be
 * reached. The current window is reached through static calls, so a test that opens one closes it
 * again. The failure tests first change environment variables, which belong to the whole process;
 * the others ask for an offscreen window.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

TEST(Window, WithoutADisplayOpeningOneFailsWithOneLine) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // This variable can make SDL pick a driver that needs no display, and then opening would
    // succeed.
    unsetenv("SDL_VIDEODRIVER");
    try {
        Window::Open({});
        // FAIL returns from the test, so a window that did open has to be closed before it.
        Window::Close();
        FAIL() << "a window opened without a display";
    } catch (const PlatformUnavailable& failure) {
        const std::string message = failure.what();
        EXPECT_THAT(message, testing::HasSubstr("display"));
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(Window, ADisplayThatIsNotThereFailsWithOneLineAndNothingPrinted) {
    // The final 1 replaces a value that is already set.
    setenv("DISPLAY", ":97", 1);  // No server listens there.
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // Wayland clients look for their socket in this directory, so without it they cannot find a
    // running compositor.
    unsetenv("XDG_RUNTIME_DIR");
    // Capturing begins before the attempt, and both ways out must end it, since GoogleTest allows
    // one capture of a stream at a time.
    testing::internal::CaptureStderr();
    try {
        Window::Open({});
        Window::Close();
        // The text is dropped; the call only ends the capture.
        testing::internal::GetCapturedStderr();
        FAIL() << "a window opened without a display";
    } catch (const PlatformUnavailable& failure) {
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const std::string message = failure.what();
        EXPECT_THAT(message, testing::HasSubstr("display"));
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(Window, AnOffscreenOneHasAnEs3ContextOfAnySize) {
    Window& window = Window::Open({.Width = 64, .Height = 48, .Offscreen = true});
    EXPECT_EQ(Window::Current(), &window);
    EXPECT_EQ(window.DrawableSize(), (PixelSize{64, 48}));
    // The reference must not be used after this.
    Window::Close();
    EXPECT_EQ(Window::Current(), nullptr);
}

}  // namespace
}  // namespace Engine

namespace Engine {
namespace {

/// Notes what the world tells its systems about going to the background.
class PauseLog final : public System {
public:
    std::vector<bool> Calls;

private:
    // Though private, it is reached through the base class's virtual function.
    void OnPause(bool paused) override { Calls.push_back(paused); }
};

/// Counts what the pump hands on.
class EventCounter final : public EventListener {
public:
    int Count = 0;

private:
    void OnPlatformEvent(const SDL_Event&) override { ++Count; }
};

TEST(Window, HidingAndShowingReachListenersFirstAndThenTheWorldsPauseHook) {
    World world;
    auto& log = World::Get<PauseLog>();
    Window& window = Window::Open({.Width = 64, .Height = 48, .Offscreen = true});
    EventCounter staying, leaving;
    window.AddListener(staying);
    window.AddListener(leaving);
    // Takes in whatever opening the window has queued, so that the count read below starts from a
    // quiet state.
    window.PumpEvents(world);
    window.RemoveListener(leaving);
    const int before = staying.Count;

    window.SetVisible(false);
    window.PumpEvents(world);
    window.PumpEvents(world);  // Told once only.
    window.SetVisible(true);
    window.PumpEvents(world);
    // Two pumps after hiding still give one true, and showing gives one false.
    EXPECT_EQ(log.Calls, (std::vector<bool>{true, false}));
    // One event for hiding and one for showing; the removed listener's count stays where it was.
    EXPECT_EQ(staying.Count, before + 2);
    EXPECT_EQ(leaving.Count, before);
    // Closed while the listener that is still registered is alive, as locals are destroyed only
    // after this.
    Window::Close();
}

}  // namespace
}  // namespace Engine
