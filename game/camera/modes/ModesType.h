#pragma once

namespace Game::Character::Modes {

/// The kinds of camera mode; the camera manager registers each mode under its kind.
enum class Type {
    ThirdPerson = 0,
    ThirdPersonVehicle = 1,  ///< Every driven vehicle.
    RTS = 2,                 ///< Top-down strategy view.
    RPG = 3,                 ///< Top-down role-play view.
    LookAt = 4,
    Orbit = 5,
    Dead = 6,
    FPS = 7,
    Debug = 8,
    None = 9,  ///< A mode that leaves the camera alone.
    Shop = 10,
    Fly = 11,             ///< Gliding and rope flight.
    ThirdPersonBig = 12,  ///< On foot with a large body.
};

}  // namespace Game::Character::Modes
