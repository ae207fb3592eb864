#include "game/character/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/ui/hud/UIGame.h"

namespace Game {

// Touching a gem opens the free-gems offer, and nothing else happens in that contact.
void CharacterSensor::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Tags::GoldGem)) return;
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::SimpleGems;
    const Ref<UI::UIGame> screen = UI::UIGame::Instance();
    if (screen && screen->FreeGoldPanel) screen->FreeGoldPanel->SetActive(true);
}

}  // namespace Game
