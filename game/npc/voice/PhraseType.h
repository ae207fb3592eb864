#pragma once

namespace Game::Enemy {

/// What an NPC says something about.
enum class PhraseType {
    Greeting = 0,
    Alarm = 1,
    RunOut = 2,
    Attack = 3,
};

}  // namespace Game::Enemy
