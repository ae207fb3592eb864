#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Game {

/// The melee blow a humanoid wants this step; each blow is an animation state of the character.
enum class MeleeAttackState : std::int32_t {
    None = -2,  ///< The weapon has no melee animations.
    Idle = -1,  ///< The weapon is cooling down.
    PunchLeft1 = 0,
    PunchLeft2 = 1,
    PunchLeft3 = 2,
    PunchRight1 = 3,
    PunchRight2 = 4,
    PunchRight3 = 5,
    PunchRight4 = 6,
    StabRight1 = 20,
    StabRight2 = 21,
    StabRight3 = 22,
    DoubleArmHit1 = 30,
    DoubleArmHit2 = 31,
    DoubleArmHit3 = 32,
    BattleAxeHit1 = 40,
    BattleAxeHit2 = 41,
    LowKickLeft1 = 100,
    LowKickRight1 = 101,
    HighKickLeft1 = 102,
    HighKickRight1 = 103,
    HighKickRight2 = 104,
    HighKick360Right1 = 105,
    GroundSmash = 125,
};

}  // namespace Game

template <>
inline constexpr std::pair<int, int> Engine::EnumValueRange<Game::MeleeAttackState>{-16, 127};
