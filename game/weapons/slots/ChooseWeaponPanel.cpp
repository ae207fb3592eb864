/*
 * Shows or hides the weapon panel and pauses or resumes the game through the HUD in step with it.
 */
#include "game/weapons/slots/ChooseWeaponPanel.h"

#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/ui/hud/UIGame.h"

namespace Game::Weapons {

namespace {

bool PlayerLiesOnTheGround() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // A current ragdoll is what counts as lying down.
    return players && players->Player && players->Player->CurrentRagdoll();
}

}  // namespace

void ChooseWeaponPanel::OpenPanel() {
    // Refusing comes before anything changes, so a panel that stays shut never pauses the game.
    if (PlayerInteractionsManager::PlayerInVehicle() || PlayerLiesOnTheGround()) return;
    GetObject().SetActive(true);
    if (const Ref<UI::UIGame> hud = UI::UIGame::Instance()) hud->Pause(false);
}

void ChooseWeaponPanel::ClosePanel() {
    GetObject().SetActive(false);
    if (const Ref<UI::UIGame> hud = UI::UIGame::Instance()) hud->Resume();
}

}  // namespace Game::Weapons
