#include "game/missions/quests/GameEventManager.h"

namespace Game {

Ref<GameEventManager> GameEventManager::Instance() {
    if (!instance) instance = FindInScene<GameEventManager>();
    return instance;
}

}  // namespace Game
