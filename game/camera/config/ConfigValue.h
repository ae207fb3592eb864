#pragma once

namespace Game::Character::Config {

/// The kinds of camera parameter; the member names are the type names in a parameter set's JSON text.
enum class ConfigValue {
    Bool = 0,
    Range = 1,  ///< A number between a lower and an upper bound.
    Vector3 = 2,
    Vector2 = 3,
    String = 4,
    Selection = 5,  ///< One text out of a fixed list.
};

}  // namespace Game::Character::Config
