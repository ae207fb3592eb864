#pragma once

namespace Game {

/// The input presets, one per camera style; the game plays with ThirdPerson, the only one that reads its touch
/// controls.
enum class InputPreset {
    ThirdPerson = 0,
    RTS = 1,
    RPG = 2,
    Orbit = 3,
    FPS = 4,
    Custom = 5,  ///< Slots written from outside.
};

}  // namespace Game
