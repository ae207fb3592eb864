#include "game/economy/loadout/PlayerStoreProfile.h"

#include "engine/core/Log.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

void PlayerStoreProfile::LoadLoadout() {
    if (BaseProfile::HasKey(loadoutSavingKey)) {
        try {
            CurrentLoadout = BaseProfile::GetValue<Shop::Loadout>(loadoutSavingKey);
            return;
        } catch (const BaseProfile::NullValueStoredExeption&) {
        } catch (const Save::ConversionError&) {
        }
    }
    Engine::Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout = Shop::Loadout();
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) {
    return BaseProfile::ResolveValue(weaponName, false);
}

}  // namespace Game
