/*
 * Keeps one loadout in memory for the whole program and moves it to and from a single saved
 * record.
 */
#include "game/economy/loadout/PlayerStoreProfile.h"

#include "engine/core/Log.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

void PlayerStoreProfile::LoadLoadout() {
    if (std::optional<Shop::Loadout> stored = BaseProfile::LoadValue<Shop::Loadout>(loadoutSavingKey)) {
        CurrentLoadout = std::move(*stored);
        return;
    }
    Engine::Log::Warning("Cant find saved loadout. Creating new one.");
    CurrentLoadout = Shop::Loadout();
}

void PlayerStoreProfile::SaveLoadout() {
    BaseProfile::StoreValue(CurrentLoadout, loadoutSavingKey);
}

void PlayerStoreProfile::ClearLoadout() {
    // Clears the record alone; CurrentLoadout keeps its contents until the next load, and a save
    // before that writes them back.
    BaseProfile::ClearValue(loadoutSavingKey);
}

bool PlayerStoreProfile::GetOldWeapon(std::string_view weaponName) {
    return BaseProfile::LoadValue(weaponName, false);
}

}  // namespace Game
