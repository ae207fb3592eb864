#include "game/economy/shop/sales/SalesManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/TimeManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"

namespace Game::Shop {
namespace {

/// The sales of the run, kept with the world so that a new run reads them afresh.
struct Sales final : System {
    OrderedMap<int, int> currentSales;  ///< Item ID to discount in percent.
};

}  // namespace

Ref<SalesManager> SalesManager::Instance() {
    if (!instance) instance = FindInScene<SalesManager>();
    return instance;
}

void SalesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

const OrderedMap<int, int>& SalesManager::CurrentSales() {
    return World::Get<Sales>().currentSales;
}

float SalesManager::GetSale(int itemID) {
    const int* sale = World::Get<Sales>().currentSales.Find(itemID);
    return sale ? static_cast<float>(*sale) : 0;
}

void SalesManager::Init() {
    if (inited) return;
    lastSalesUpdateTime = BaseProfile::LoadValue<std::int64_t>(lastSalesUpdateKey, 0);
    // A first start records today without taking it as the day of a draw, so the first sales are drawn at once.
    if (lastSalesUpdateTime == 0) BaseProfile::StoreValue(TimeManager::Today(), lastSalesUpdateKey);
    UpdateSales();
    inited = true;
}

void SalesManager::UpdateSales() {
    OrderedMap<int, int>& current = World::Get<Sales>().currentSales;
    if (TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
    } else {
        current = BaseProfile::LoadValue(currentSalesKey, OrderedMap<int, int>());
    }
    if (!DebugLog) return;
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    for (const auto& [id, percent] : current) {
        const Ref<Items::GameItem> item = items ? items->GetItem(id) : nullptr;
        Log::Info("{} sale for item {}", percent, item ? item->ShopVariables.Name : std::to_string(id));
    }
}

std::vector<int> SalesManager::Eligible() {
    std::vector<int> eligible;
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    if (!items) return eligible;
    bool first = true;
    for (const auto& [id, item] : items->Items) {
        if (std::exchange(first, false) || !item) continue;  // the first entry never goes on sale
        const Items::ShopVariables& shop = item->ShopVariables;
        if (shop.isDivision || shop.HideInShop || shop.price == 0 || ShopManager::BoughtAlredy(*item)) continue;
        eligible.push_back(id);
    }
    return eligible;
}

// Drawn among the eligible items only, so the draw ends even when fewer of them exist than `SalesCount`. The day
// seeds a stream of its own, so that the shop's opening leaves the random numbers of play as they were.
void SalesManager::DrawSales() {
    OrderedMap<int, int>& current = World::Get<Sales>().currentSales;
    current.clear();
    std::vector<int> eligible = Eligible();
    RandomStream draw(static_cast<std::uint64_t>(TimeManager::Today()));
    while (static_cast<int>(current.size()) < SalesCount && !eligible.empty() && !SalesValues.empty()) {
        const int pick = draw.Range(0, static_cast<int>(eligible.size()));
        current[eligible[pick]] = draw.Pick(SalesValues);
        eligible.erase(eligible.begin() + pick);
    }
    BaseProfile::StoreValue(current, currentSalesKey);
    lastSalesUpdateTime = TimeManager::Today();
    BaseProfile::StoreValue(lastSalesUpdateTime, lastSalesUpdateKey);
}

}  // namespace Game::Shop
