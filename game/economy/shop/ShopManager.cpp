#include "game/economy/shop/ShopManager.h"

#include <string>

#include "game/core/save/BaseProfile.h"

namespace Game::Shop {

void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(std::string(GemsPrefix).append(BIKeysArrayName));
}

}  // namespace Game::Shop
