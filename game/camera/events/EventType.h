#pragma once

namespace Game::Character::Events {

/// What a camera event volume does when something enters it.
enum class EventType {
    Effect = 0,         ///< Plays a camera effect.
    ConfigParam = 1,    ///< Changes one parameter of the current mode's parameter set.
    ConfigMode = 2,     ///< Switches the parameter set's config mode.
    LookAt = 3,         ///< Remembers the mode for the look-at view to return to.
    CustomMessage = 4,  ///< Sends a named message to an object.
};

}  // namespace Game::Character::Events
