/*
 * Reads the command line into window and world options, then hands both to the engine's main loop
 * together with a callback that registers the scenes and loads the chosen one.
 */
#include <cstdint>
#include <string>

#include <CLI/CLI.hpp>

#include "content/Content.h"
#include "engine/core/Log.h"
#include "engine/platform/MainLoop.h"
#include "engine/scene/Scenes.h"

namespace {

struct Options {
    Engine::WindowOptions Window;
    Engine::WorldOptions World;
    std::string Scene = "GamePlay";
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Merrovan: an open-world action game in a harbour city.");
    app.add_option("--scene", options.Scene, "The scene to start in")->capture_default_str();
    app.add_option("--data-dir", options.World.DataFolder,
                   "Where preferences and screenshots are kept, instead of the user's data folder");
    app.add_option("--seed", options.World.Seed, "Seed of the game's random source")->capture_default_str();
    app.add_option("--width", options.Window.Width, "Width of the window in pixels")->capture_default_str();
    app.add_option("--height", options.Window.Height, "Height of the window in pixels")->capture_default_str();
    // The macro returns from main by itself on a parse error or on `--help`, so no window opens in
    // either case.
    CLI11_PARSE(app, argc, argv);

    return Engine::RunInWindow(options.Window, options.World, [&] {
        Content::RegisterScenes();
        // This can only be asked once the scenes are registered; an unknown name is logged and
        // ends in a quit request instead of a load.
        if (!Engine::Scenes::Exists(options.Scene)) {
            Engine::Log::Error("There is no scene named \"{}\"", options.Scene);
            Engine::World::Current().RequestQuit();
            return;
        }
        Engine::Scenes::Load(options.Scene);
    });
}
