#pragma once

namespace Game::Enemy {

/// How an NPC with the combat controller fights; each NPC model names its own.
enum class ActionType {
    Coward = 0,
    Neutral = 1,
    Agressive = 2,
};

}  // namespace Game::Enemy
