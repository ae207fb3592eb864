#include "game/missions/quests/GameEventManager.h"

#include "game/economy/items/GameItem.h"

namespace Game {

BuyItemEvent::BuyItemEvent(Items::GameItem& item) : Item(item) {}

Ref<GameEventManager> GameEventManager::Instance() {
    // No search of the scene: events come in bursts of fights and crashes, and a scene without a hub would be walked
    // whole for each.
    return instance;
}

}  // namespace Game
