#include "game/economy/shop/ShopManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "game/character/abilities/PlayerAbilityManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/ammo/JointAmmoContainer.h"

namespace Game::Shop {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;
using Items::GameItem;

namespace {

std::string GemsKey(std::string_view name) {
    return std::string(ShopManager::GemsPrefix).append(name);
}

void LoadTable(ShopManager::BoughtTable& table, std::string_view keysName, std::string_view valuesName) {
    table.clear();
    const std::optional<std::vector<int>> keys = BaseProfile::ResolveArray<int>(keysName);
    if (!keys) return;
    const std::vector<int> values = BaseProfile::ResolveArray<int>(valuesName).value_or(std::vector<int>());
    // A value array shorter than its keys gives the missing counts as 0.
    for (std::size_t i = 0; i < keys->size(); ++i) table[(*keys)[i]] = i < values.size() ? values[i] : 0;
}

void SaveTable(const ShopManager::BoughtTable& table, std::string_view keysName, std::string_view valuesName) {
    std::vector<int> keys, values;
    for (const auto& [id, count] : table) {
        keys.push_back(id);
        values.push_back(count);
    }
    BaseProfile::StoreArray(keys, keysName);
    BaseProfile::StoreArray(values, valuesName);
}

/// The reserve of an ammunition item lives in its container until a reload or put-away stores it; a purchase adds
/// to the stored count, so the container's count is stored first, or the rounds picked up since would be lost.
void StoreReserveOf(const GameItem& item) {
    const auto* ammo = dynamic_cast<const Items::GameItemAmmo*>(&item);
    if (!ammo) return;
    const Ref<Weapons::AmmoManager> reserves = Weapons::AmmoManager::Instance();
    if (const Ref<Weapons::JointAmmoContainer> reserve = reserves ? reserves->GetContainer(ammo->AmmoType) : nullptr) {
        reserve->SaveAmmo();
    }
}

}  // namespace

/// The tables live as long as the world, which stands for one run of the program, so a new run reads them afresh.
struct ShopManager::Tables final : System {
    BoughtTable Coins;
    BoughtTable Gems;
    bool Loaded = false;
};

ShopManager::Tables& ShopManager::TheTables() {
    Tables& tables = World::Get<Tables>();
    if (!tables.Loaded) LoadBI();
    return tables;
}

ShopManager::BoughtTable& ShopManager::BoughtItemsCoins() {
    return TheTables().Coins;
}

ShopManager::BoughtTable& ShopManager::BoughtItemsGems() {
    return TheTables().Gems;
}

Ref<ShopManager> ShopManager::Instance() {
    if (!instance) instance = FindInScene<ShopManager>();
    return instance;
}

void ShopManager::OnCreate() {
    Init();
    PlayerInfoManager::SetGems(Preferences::Store().GetInt("Gems", 0));
}

void ShopManager::Init() {
    if (inited) return;
    instance = this;
    if (const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance()) items->Init();
    LoadBI();
    Items::StuffManager::Instance().Init();
    Character::Superpowers::PlayerAbilityManager::LoadAbilities();
    Character::Superpowers::PlayerAbilityManager::EnableEbilities();
    inited = true;
}

// ---- Tables

ShopManager::BoughtTable& ShopManager::TableOf(const GameItem& item) {
    return item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
}

bool ShopManager::BoughtAlredy(const GameItem& gameItem) {
    return TableOf(gameItem).contains(gameItem.ID);
}

bool ShopManager::BoughtAlredy(int gameItemID) {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<GameItem> item = items ? items->GetItem(gameItemID) : nullptr;
    return item && BoughtAlredy(*item);
}

int ShopManager::GetBIValue(int ID, bool inGems) {
    const int* count = (inGems ? BoughtItemsGems() : BoughtItemsCoins()).Find(ID);
    return count ? *count : 0;
}

bool ShopManager::HasBIValue(int ID, bool inGems) {
    return (inGems ? BoughtItemsGems() : BoughtItemsCoins()).contains(ID);
}

void ShopManager::SetBIValue(int ID, int value) {
    BoughtItemsCoins()[ID] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int ID, bool fromGems) {
    (fromGems ? BoughtItemsGems() : BoughtItemsCoins()).erase(ID);
    SaveBI();
}

void ShopManager::SaveBI() {
    SaveTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    SaveTable(BoughtItemsGems(), GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

void ShopManager::LoadBI() {
    Tables& tables = World::Get<Tables>();
    tables.Loaded = true;
    LoadTable(tables.Coins, BIKeysArrayName, BIValuesArrayName);
    LoadTable(tables.Gems, GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(GemsKey(BIKeysArrayName));
}

// ---- Prices

// No daily sales run yet, so every item sells at its full price.
int ShopManager::SaleOf(const GameItem& /*item*/) {
    return 0;
}

int ShopManager::ChargedPrice(const GameItem& item) {
    const float price = static_cast<float>(item.ShopVariables.price);
    const float sale = static_cast<float>(SaleOf(item));
    return static_cast<int>(std::nearbyint(price + sale / -100.0f * price));
}

int ShopManager::VideoOfferAmount(int price) {
    return static_cast<int>(std::nearbyint(static_cast<double>(price / 2 + 10) / 100.0)) * 100;
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    const float price = static_cast<float>(item.ShopVariables.price);
    const int tested = static_cast<int>(price + static_cast<float>(SaleOf(item)) / -100.0f * price);
    return (item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= tested;
}

// ---- Buying and giving

// A player short of the price would be offered a rewarded video of `VideoOfferAmount`; without a video service
// nothing is offered and nothing is charged.
bool ShopManager::Buy(GameItem& item) {
    if (ShowDebug) Log::Info("try buy item {}", item.ShopVariables.Name);
    const int price = ChargedPrice(item);
    const bool inGems = item.ShopVariables.gemPrice;
    const int have = inGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    if (have < price) return false;
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    profile->ChangeInfoValue(inGems ? PlayerInfoType::Gems : PlayerInfoType::Money, -price, false);
    if (!inGems) profile->AddSpendMoney(-price);
    if (buyButtonAnimation) buyButtonAnimation->SetActive(true);
    StoreReserveOf(item);
    Give(item, true);
    if (ShowDebug) Log::Info("Buy");
    return true;
}

void ShopManager::Give(GameItem& item, bool onBuy) {
    BoughtTable& table = TableOf(item);
    if (int* count = table.Find(item.ID)) {
        if (item.ShopVariables.MaxAmount == 1) return;
        *count += item.ShopVariables.PerStackAmount;
    } else {
        table[item.ID] = item.ShopVariables.PerStackAmount;
    }
    if (item.ShopVariables.InstantEquip || Items::StuffManager::CanEquipInstantly(item, onBuy)) Equip(item, true);
    item.OnBuy();
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

void ShopManager::UnLockItemOnVideo(GameItem& item) {
    if (buyButtonAnimation) buyButtonAnimation->SetActive(true);
    Give(item, true);
}

bool ShopManager::IsOpen() {
    const Ref<ShopManager> shop = Instance();
    return shop && shop->Categories && shop->Categories->IsActive();
}

void ShopManager::Equip(GameItem& item, bool equipOnly) {
    Items::StuffManager::Instance().EquipItem(&item, equipOnly);
}

// ---- Availability

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const int maxAmount = item.ShopVariables.MaxAmount;
    if (BoughtAlredy(item)) {
        if (maxAmount == 0) return item.CanBeBought();
        if (maxAmount == 1) return false;
        return GetBIValue(item.ID, false) + item.ShopVariables.PerStackAmount < maxAmount && item.CanBeBought();
    }
    if (item.ShopVariables.playerLvl > PlayerInfoManager::Level()) return false;
    if (item.ShopVariables.VipLvl > PlayerInfoManager::VipLevel()) return false;
    return item.CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

}  // namespace Game::Shop
