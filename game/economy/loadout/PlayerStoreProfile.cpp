#include "game/economy/loadout/PlayerStoreProfile.h"

#include "game/core/save/BaseProfile.h"

namespace Game {

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

}  // namespace Game
