#pragma once

namespace Game::Enemy {

/// The kinds of controller an NPC shell can carry.
enum class NPCControllerType {
    None = -1,
    Simple = 0,  ///< The quiet walker.
    Smart = 1,   ///< The combat controller.
    Pedestrian = 2,
};

}  // namespace Game::Enemy
