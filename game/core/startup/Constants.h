#pragma once

/// Fixed values that travel with a scene load.
namespace Game::Constants {

/// The scenes of the build in build order; a scene is loaded by the name of its member.
enum class Scenes {
    Menu = 0,
    GamePlay = 1,
    PerformanceDetecting = 2,  ///< The first-run device benchmark.
    PoliceEnvironment = 3,     ///< The scene of the story mode.
};

/// Which panel the main menu opens first after a scene load.
enum class MenuState {
    None = 0,
    Levels = 1,
};

}  // namespace Game::Constants
