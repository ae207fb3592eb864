#pragma once

#include "game/character/attack/MeleeAttackState.h"
#include "game/character/attack/MeleeWeaponType.h"
#include "game/character/attack/RangedAttackState.h"
#include "game/character/attack/RangedWeaponType.h"

namespace Game {

/// What a humanoid means to do with its weapon this step. The body fills one record per step and reuses it; the motor
/// turns it into aiming poses and blows.
struct AttackState {
    Game::MeleeAttackState MeleeAttackState{};
    Game::RangedAttackState RangedAttackState{};
    Weapons::RangedWeaponType RangedWeaponType{};
    Weapons::MeleeWeaponType MeleeWeaponType{};
    bool Aim = false;        ///< Hold an aiming pose.
    bool CanAttack = false;  ///< The weapon holder should attack.
    bool MoveWithHoldingGin = false;
};

}  // namespace Game
