#include "game/missions/quests/GameEventManager.h"

#include "game/economy/items/GameItem.h"

namespace Game {

BuyItemEvent::BuyItemEvent(Items::GameItem& item) : Item(item) {}

Ref<GameEventManager> GameEventManager::Instance() {
    if (!instance) instance = FindInScene<GameEventManager>();
    return instance;
}

}  // namespace Game
