#include "game/character/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/npc/voice/TalkingObject.h"
#include "game/ui/hud/UIGame.h"
#include "game/vehicles/traffic/Metro.h"

namespace Game {

// Touching a gem opens the free-gems offer, and nothing else happens in that contact. Brushing past someone who is
// strolling quietly, the player is greeted: by his body, not by the sensors he carries about him.
void CharacterSensor::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::GoldGem)) {
        if (other.IsTrigger()) return;
        const Ref<Enemy::TalkingObject> voice = other.FindInParents<Enemy::TalkingObject>();
        if (voice && voice->IsGreetingAvaible()) voice->TalkPhraseOfType(Enemy::PhraseType::Greeting);
        return;
    }
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::SimpleGems;
    const Ref<UI::UIGame> screen = UI::UIGame::Instance();
    if (screen && screen->FreeGoldPanel) screen->FreeGoldPanel->SetActive(true);
}

// At a metro station the player on foot is offered a ride from it.
void CharacterSensor::OnTriggerStay(Collider& other) {
    const Ref<Traffic::Metro> station = other.FindInParents<Traffic::Metro>();
    if (!station) return;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (players && players->Player && players->Player->IsFlying()) return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->GetInMetroButton) interactions->GetInMetroButton->SetActive(true);
    if (const Ref<Traffic::MetroManager> metro = Traffic::MetroManager::Instance()) metro->CurrentMetro = station;
}

}  // namespace Game
