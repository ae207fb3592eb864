/*
 * Compares the player's seated state with the last one applied and touches the models only when
 * the two differ.
 */
#include "game/ui/hud/HideMe.h"

#include "game/character/interactions/PlayerInteractionsManager.h"

namespace Game {

void HideMe::OnFrame() {
    const bool seated = PlayerInteractionsManager::PlayerInVehicle();
    if (seated == isHiden) return;
    for (const Ref<SceneObject>& model : Models) {
        if (model) model->SetActive(!seated);
    }
    isHiden = seated;
}

}  // namespace Game
