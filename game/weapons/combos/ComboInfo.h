#pragma once

#include "game/Game.h"
#include "game/weapons/WeaponNameList.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// One combo counter: the weapon or power of its kills, how many, and the latest victim.
struct ComboInfo {
    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
    int ComboMultiplier = 0;
    Ref<HitEntity> LastVictim;
};

}  // namespace Game::Weapons
