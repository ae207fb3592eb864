/*
 * Hides the effect at creation and subscribes to the level-up signal, whose handler switches the
 * effect on; the subscription is taken back on destruction.
 */
#include "game/character/stats/upgrades/OnLevelUpEffectEnabler.h"

#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/stats/LevelManager.h"

namespace Game {

void OnLevelUpEffectEnabler::OnCreate() {
    if (Effect) Effect->SetActive(false);
    // The level manager has to exist by now, since there is no later attempt to subscribe.
    if (const Ref<LevelManager> levels = LevelManager::Instance()) {
        levels->OnLevelUpAction.Add(Ref<OnLevelUpEffectEnabler>(this), &OnLevelUpEffectEnabler::Show);
    }
}

void OnLevelUpEffectEnabler::OnDestroy() {
    if (const Ref<LevelManager> levels = LevelManager::Instance()) levels->OnLevelUpAction.RemoveAllOf(this);
}

void OnLevelUpEffectEnabler::Show() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->inVehicle) return;
    if (Effect) Effect->SetActive(true);
}

}  // namespace Game
