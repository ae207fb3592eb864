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

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) return false;
    if (IsRoutineRunning(m_TeleportCoroutine)) StopRoutine(m_TeleportCoroutine);
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

// The body is switched off while it jumps, so that nothing it touches on the way reacts.
Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    const auto busy = [this] {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        return inVehicle || (players && players->Player && players->Player->GetCurrentRagdoll());
    };
    while (busy()) co_await Seconds(0.25f);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player) co_return;
    SceneObject& body = players->Player->GetObject();
    body.SetActive(false);
    body.GetTransform().SetPose(position, rotation);
    body.SetActive(true);
    co_await NextFrame();
}

// No rewarded-video service exists, so a pick-up that asks for one is offered but never granted.
void PlayerInteractionsManager::OnPickUpWeapon() {
    if (!pickup || pickup->pickOnVideoAd) return;
    pickup->PickUpThing();
}

}  // namespace Game
