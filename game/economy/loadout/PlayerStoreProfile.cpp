#include "game/economy/loadout/PlayerStoreProfile.h"

#include "game/core/save/BaseProfile.h"

namespace Game {

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace Game
