#pragma once

namespace Game::Enemy {

/// What a combat NPC is doing now.
enum class ActionState {
    None = 0,
    Waypoints = 1,  ///< Declared for waypoint patrols; never entered.
    Enemy = 2,
    RunOut = 3,
};

}  // namespace Game::Enemy
