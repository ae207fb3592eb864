/*
 * Fills the references that are still unset from the object's children, then initialises whatever
 * was found in a fixed order, passing over anything missing.
 */
#include "game/character/setup/PlayerInitializer.h"

#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/PlayerSurfaceSensor.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void PlayerInitializer::Initialaize() {
    if (!PlayerAm) PlayerAm = FindInChildren<AnimationController>();
    if (!PlayerWc) PlayerWc = FindInChildren<Weapons::WeaponController>();
    if (!PlayerStatus) PlayerStatus = FindInChildren<Player>();
    if (!WaterSensor) WaterSensor = FindInChildren<PlayerSurfaceSensor>();
    if (PlayerAm) PlayerAm->Initialization();
    if (PlayerWc) PlayerWc->Initialization();
    if (PlayerStatus) PlayerStatus->Initialization(true);
    if (WaterSensor) {
        // The field has the base sensor type, so the link to the player is made only when the cast
        // succeeds, and a player already set there is kept.
        if (const Ref<PlayerSurfaceSensor> sensor = WaterSensor.As<PlayerSurfaceSensor>(); sensor && !sensor->player) {
            sensor->player = PlayerStatus;
        }
        WaterSensor->Init();
    }
}

}  // namespace Game
