/*
 * Runs the surface probe for the player on each physics step, then uses the fresh result for the
 * drowning check in vehicles and for the underwater effect.
 */
#include "game/character/sensors/PlayerSurfaceSensor.h"

#include "game/camera/events/UnderwaterEffect.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"

namespace Game {

void PlayerSurfaceSensor::OnCreate() {
    SurfaceSensor::OnCreate();
    underwaterEffect = UnderwaterEffect::Instance();
}

void PlayerSurfaceSensor::Init() {
    CheckSurface();
    if (!player) return;
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) {
        deaths->PlayerResurrectEvent = [](float /*resurrectionTime*/) {};
    }
}

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    if (player && PlayerInteractionsManager::PlayerInVehicle()) player->CheckDrowning();
    // With no water below or around, waterHeight may be left from an earlier place, so it is not
    // passed on.
    if (underwaterEffect && (currSurfaceStatePack.AboveWater || currSurfaceStatePack.InWater)) {
        underwaterEffect->SetDepth(waterHeight);
    }
}

}  // namespace Game
