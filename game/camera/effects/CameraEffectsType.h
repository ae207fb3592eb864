#pragma once

namespace Game::CameraEffects {

/// The camera effects that can be created by kind; each kind has an effect class of its own.
enum class Type {
    Explosion = 0,
    Stomp = 1,
    Earthquake = 2,
    Yes = 3,       ///< A nod.
    No = 4,        ///< A head shake.
    FireKick = 5,  ///< The recoil of a fire-kick shot.
    SprintShake = 6,
};

}  // namespace Game::CameraEffects
