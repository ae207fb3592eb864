#include "game/character/interactions/PlayerInteractionsManager.h"

#include "game/character/death/PlayerDieManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/pickups/PickUp.h"

namespace Game {

Ref<PlayerInteractionsManager> PlayerInteractionsManager::Instance() {
    if (!instance) instance = FindInScene<PlayerInteractionsManager>();
    return instance;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (Player) return Player->GetTransform().Position();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->Player ? players->Player->GetTransform().Position() : Vec3(0);
}

void PlayerInteractionsManager::DieInCar() {
    inVehicle = false;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->dieInCar = true;
        deaths->OnPlayerDie();
    }
}

// No rewarded-video service exists, so a pick-up that asks for one is offered but never granted.
void PlayerInteractionsManager::OnPickUpWeapon() {
    if (!pickup || pickup->pickOnVideoAd) return;
    pickup->PickUpThing();
}

}  // namespace Game
