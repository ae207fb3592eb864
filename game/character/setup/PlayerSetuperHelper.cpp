#include "game/character/setup/PlayerSetuperHelper.h"

#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/setup/PlayerInitializer.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void PlayerSetuperHelper::FindComponents() {
    if (!Player) Player = FindInChildren<Game::Player>(Inactive::Include);
    if (!WeaponController) WeaponController = FindInChildren<Weapons::WeaponController>(Inactive::Include);
    if (!AnimationController) AnimationController = FindInChildren<Game::AnimationController>(Inactive::Include);
    if (!Initializer) Initializer = FindInChildren<PlayerInitializer>(Inactive::Include);
}

void PlayerSetuper::SetUpManagers(PlayerSetuperHelper& helper) {
    helper.FindComponents();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->Player = helper.Player;
    }
}

}  // namespace Game
