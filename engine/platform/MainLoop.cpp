#include "engine/platform/MainLoop.h"

#include <chrono>
#include <cstdio>

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/input/SdlInput.h"

namespace Engine {

int RunInWindow(const WindowOptions& windowOptions, const WorldOptions& worldOptions,
                const std::function<void()>& start) {
    Window* window = nullptr;
    try {
        window = &Window::Open(windowOptions);
    } catch (const PlatformUnavailable& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    WorldOptions options = worldOptions;
    if (options.DataFolder.empty()) {
        // The platform's folder for this program's own files, which survives updates.
        if (char* folder = SDL_GetPrefPath("Merrovan", "Merrovan")) {
            options.DataFolder = folder;
            SDL_free(folder);
        }
    }
    {
        World world(options);
        // Unlike a world made for tests, the program is heard and takes its input from the window.
        World::Install<AudioSystem>(SoundOutput::Device);
        SdlInput input;
        window->AddListener(input);
        if (start) start();
        using Clock = std::chrono::steady_clock;
        auto last = Clock::now();
        while (!world.IsQuitRequested()) {
            window->PumpEvents(world);
            const auto now = Clock::now();
            world.RunFrame(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        window->RemoveListener(input);
    }
    Window::Close();
    return 0;
}

}  // namespace Engine
