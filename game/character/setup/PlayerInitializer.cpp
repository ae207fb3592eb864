#include "game/character/setup/PlayerInitializer.h"

#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/sensors/PlayerSurfaceSensor.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void PlayerInitializer::Initialaize() {
    if (const Ref<AnimationController> motor = FindInChildren<AnimationController>()) motor->Initialization();
    if (const Ref<Weapons::WeaponController> weapons = FindInChildren<Weapons::WeaponController>()) {
        weapons->Initialization();
    }
    const Ref<Player> player = FindInChildren<Player>();
    if (player) player->Initialization(true);
    if (const Ref<PlayerSurfaceSensor> sensor = FindInChildren<PlayerSurfaceSensor>()) {
        if (!sensor->player) sensor->player = player;
        sensor->Init();
    }
}

}  // namespace Game
