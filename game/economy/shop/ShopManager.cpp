#include "game/economy/shop/ShopManager.h"

#include <string>
#include <vector>

#include "game/core/save/BaseProfile.h"

namespace Game::Shop {

void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(std::string(GemsPrefix).append(BIKeysArrayName));
}

namespace {

struct BoughtItems {
    std::vector<int> Keys, Values;
};

BoughtItems LoadBI() {
    BoughtItems table;
    table.Keys = BaseProfile::ResolveArray<int>(ShopManager::BIKeysArrayName).value_or(std::vector<int>{});
    table.Values = BaseProfile::ResolveArray<int>(ShopManager::BIValuesArrayName).value_or(std::vector<int>{});
    table.Values.resize(table.Keys.size());
    return table;
}

}  // namespace

int ShopManager::GetBIValue(int itemId, int fallback) {
    const BoughtItems table = LoadBI();
    for (std::size_t i = 0; i < table.Keys.size(); ++i) {
        if (table.Keys[i] == itemId) return table.Values[i];
    }
    return fallback;
}

void ShopManager::SetBIValue(int itemId, int value) {
    BoughtItems table = LoadBI();
    std::size_t at = 0;
    while (at < table.Keys.size() && table.Keys[at] != itemId) ++at;
    if (at == table.Keys.size()) {
        table.Keys.push_back(itemId);
        table.Values.push_back(value);
    } else {
        table.Values[at] = value;
    }
    BaseProfile::StoreArray(table.Keys, BIKeysArrayName);
    BaseProfile::StoreArray(table.Values, BIValuesArrayName);
}

}  // namespace Game::Shop
