#pragma once

namespace Game::Weapons {

/// The kinds of melee weapon; the character's motor chooses its set of blows by it.
enum class MeleeWeaponType {
    Hand = 0,
    Knife = 1,
    DoubleHand = 2,  ///< A weapon swung with both hands.
    BattleAxe = 3,
};

}  // namespace Game::Weapons
