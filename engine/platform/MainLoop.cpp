#include "engine/platform/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <optional>
#include <thread>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/FramePacing.h"
#include "engine/input/SdlInput.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

/// Carries the game's wishes on vertical sync and frame rate to the window and the loop.
class Pacer {
public:
    explicit Pacer(Window& window) : window(window) {}

    void BeforeFrame() {
        const bool wanted = FramePacing::VerticalSync();
        if (sync != wanted) window.SetVerticalSync(wanted);
        sync = wanted;
    }

    /// Waits out the rest of the frame's share of a second when a rate is set.
    void AfterFrame() {
        const int rate = FramePacing::TargetFrameRate();
        const auto now = Clock::now();
        if (rate <= 0) {
            due = now;
            return;
        }
        due += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
        // A frame that ran late starts the count again rather than rushing the next ones.
        if (due < now) {
            due = now;
        } else {
            std::this_thread::sleep_until(due);
        }
    }

private:
    Window& window;
    std::optional<bool> sync;
    Clock::time_point due = Clock::now();
};

WorldOptions WithDataFolder(WorldOptions options) {
    if (options.DataFolder.empty()) {
        // The platform's folder for this program's own files, which survives updates.
        if (char* folder = SDL_GetPrefPath("Merrovan", "Merrovan")) {
            options.DataFolder = folder;
            SDL_free(folder);
        }
    }
    return options;
}

void RunFrames(Window& window, World& world) {
    Pacer pacer(window);
    auto last = Clock::now();
    while (!world.IsQuitRequested()) {
        pacer.BeforeFrame();
        window.PumpEvents(world);
        const auto now = Clock::now();
        world.RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        pacer.AfterFrame();
    }
}

}  // namespace

int RunInWindow(const WindowOptions& windowOptions, const WorldOptions& worldOptions,
                const std::function<void()>& start) {
    Window* window = nullptr;
    try {
        window = &Window::Open(windowOptions);
    } catch (const PlatformUnavailable& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    {
        World world(WithDataFolder(worldOptions));
        // Unlike a world made for tests, the program is heard and takes its input from the window.
        World::Install<AudioSystem>(SoundOutput::Device);
        SdlInput input;
        window->AddListener(input);
        if (start) start();
        RunFrames(*window, world);
        window->RemoveListener(input);
    }
    Window::Close();
    return 0;
}

}  // namespace Engine
