/*
 * Keeps the record of which shop items the player owns and in what number, and carries out
 * pricing, purchase, giving and equipping. Ownership lives in two tables of item ID to count, one
 * for coin-priced and one for gem-priced items, which load from the save store on first use and
 * are written back whole. A purchase takes the price from the player's profile and then passes
 * through Give, which raises the count, may equip the item, and saves. A player who is short of
 * money is offered a rewarded video instead. The ownership queries can be asked before Init has
 * run, since the accessors load the tables themselves.
 */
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
#include "game/economy/shop/info/ShopInfoPanelManager.h"
#include "game/economy/shop/sales/SalesManager.h"
#include "game/missions/quests/GameEventManager.h"
#include "game/monetisation/facade/Controller.h"
#include "game/ui/panels/UniversalYesNoPanel.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/ammo/JointAmmoContainer.h"

namespace Game::Shop {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;
using Items::GameItem;

namespace {

// The prefix keeps the gem arrays apart from the coin arrays, which use the same base names.
std::string GemsKey(std::string_view name) {
    return std::string(ShopManager::GemsPrefix).append(name);
}

// Replaces the table's content rather than merging into it, so a store without a key array leaves
// the table empty.
void LoadTable(ShopManager::BoughtTable& table, std::string_view keysName, std::string_view valuesName) {
    table.clear();
    const std::optional<std::vector<int>> keys = BaseProfile::LoadArray<int>(keysName);
    if (!keys) return;
    const std::vector<int> values = BaseProfile::LoadArray<int>(valuesName).value_or(std::vector<int>());
    // A value array shorter than its keys gives the missing counts as 0. A key that could not be read comes back as 0,
    // which is no item's ID: it is left out rather than owned.
    for (std::size_t i = 0; i < keys->size(); ++i) {
        if ((*keys)[i] != 0) table[(*keys)[i]] = i < values.size() ? values[i] : 0;
    }
}

// Both arrays come from one pass over the table, so element i of the values belongs to element i
// of the keys. LoadTable pairs them again by index alone.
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
    // Any other kind of item fails the cast and is left alone, so Buy can call this for whatever
    // is bought.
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

// LoadBI fills the same object this reference names, so the reference is good after the load.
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

// May return null: unlike PlayerInfoManager, no shop is created when the scene has none.
Ref<ShopManager> ShopManager::Instance() {
    if (!instance) instance = FindInScene<ShopManager>();
    return instance;
}

void ShopManager::OnCreate() {
    Init();
    // The plain "Gems" key wins over the profile's own value; with no such key the profile's gems
    // are set to what they already are.
    PlayerInfoManager::SetGems(Preferences::Store().GetInt("Gems", PlayerInfoManager::Gems()));
}

void ShopManager::Init() {
    if (inited) return;
    instance = this;
    if (const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance()) items->Init();
    // Reads the store again even if an accessor has loaded the tables before, replacing what
    // memory held.
    LoadBI();
    Items::StuffManager::Instance().Init();
    Character::Superpowers::PlayerAbilityManager::LoadAbilities();
    Character::Superpowers::PlayerAbilityManager::EnableEbilities();
    if (Links.InfoPanelManager) Links.InfoPanelManager->Init();
    if (const Ref<SalesManager> sales = SalesManager::Instance()) sales->Init();
    inited = true;
    FillShopStuffDictionary();
}

// ---- Tables

ShopManager::BoughtTable& ShopManager::TableOf(const GameItem& item) {
    // The currency flag alone picks the table. Switching an existing item between coins and gems
    // therefore makes earlier purchases of it look unowned, as they stay in the other table.
    return item.ShopVariables.gemPrice ? BoughtItemsGems() : BoughtItemsCoins();
}

bool ShopManager::BoughtAlredy(const GameItem& gameItem) {
    // Ownership is the presence of the entry, not its count: an item recorded with 0 still counts
    // as bought.
    return TableOf(gameItem).contains(gameItem.ID);
}

bool ShopManager::BoughtAlredy(int gameItemID) {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<GameItem> item = items ? items->GetItem(gameItemID) : nullptr;
    return item && BoughtAlredy(*item);
}

// Gives 0 both for a missing entry and for a stored 0; HasBIValue tells the two apart.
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
    const BaseProfile::SaveGroup together;
    SaveTable(BoughtItemsCoins(), BIKeysArrayName, BIValuesArrayName);
    SaveTable(BoughtItemsGems(), GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

void ShopManager::LoadBI() {
    // Fetched from the world directly, because TheTables calls this method while Loaded is still
    // false.
    Tables& tables = World::Get<Tables>();
    tables.Loaded = true;
    LoadTable(tables.Coins, BIKeysArrayName, BIValuesArrayName);
    LoadTable(tables.Gems, GemsKey(BIKeysArrayName), GemsKey(BIValuesArrayName));
}

// Removing the keys is enough, as LoadTable ignores the values when there are no keys. Only the
// store is touched: tables already in memory keep their entries until LoadBI runs again.
void ShopManager::ClearBI(bool coinsOnly) {
    BaseProfile::ClearArray(BIKeysArrayName);
    if (!coinsOnly) BaseProfile::ClearArray(GemsKey(BIKeysArrayName));
}

// ---- Prices

int ShopManager::SaleOf(const GameItem& item) {
    // A whole percentage to take off: 25 means a quarter less.
    return static_cast<int>(SalesManager::GetSale(item.ID));
}

// Whole-number arithmetic drops the fraction of the discount: 999 at 15 percent gives 14985 / 100
// = 149 off, so 850.
int ShopManager::ShownPrice(const GameItem& item) {
    const int price = item.ShopVariables.price;
    return price - SaleOf(item) * price / 100;
}

// Rounds the reduced price to the nearest whole number, with halves going to the even one under
// the default rounding mode: 999 at 15 percent is 849.15, so 849. Buy takes this amount.
int ShopManager::ChargedPrice(const GameItem& item) {
    const float price = static_cast<float>(item.ShopVariables.price);
    const float sale = static_cast<float>(SaleOf(item));
    return static_cast<int>(std::nearbyint(price + sale / -100.0f * price));
}

// About half the price in whole hundreds: 1500 gives 750 + 10 = 760, then 7.6 rounds to 8, so 800.
int ShopManager::VideoOfferAmount(int price) {
    return static_cast<int>(std::nearbyint(static_cast<double>(price / 2 + 10) / 100.0)) * 100;
}

bool ShopManager::EnoughMoneyToBuyItem(const GameItem& item) {
    const float price = static_cast<float>(item.ShopVariables.price);
    // Truncates where ChargedPrice rounds: 99 at 50 percent is 49.5, which is 49 here and 50
    // there.
    const int tested = static_cast<int>(price + static_cast<float>(SaleOf(item)) / -100.0f * price);
    return (item.ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= tested;
}

// ---- Buying and giving

void ShopManager::OfferVideo(const GameItem& item) {
    const Ref<UI::UniversalYesNoPanel> dialog = UI::UniversalYesNoPanel::Instance();
    if (!dialog) return;
    const bool inGems = item.ShopVariables.gemPrice;
    // Worked out now and captured by value, so the callbacks hold no reference to the item. The
    // reward does not complete the purchase: Buy has to be called again.
    const int amount = VideoOfferAmount(ChargedPrice(item));
    const std::string header = inGems ? "NOT ENOUGH GOLD?" : "NOT ENOUGH CASH?";
    const std::string message = std::string(inGems ? "You can get gold " : "You can get cash ") +
                                std::to_string(amount) + " by watching video.";
    dialog->DisplayMessage(
        header, message,
        [dialog, inGems, amount] {
            Ads::Controller::RewardedVideo([dialog, inGems, amount](bool earned) {
                if (!earned) return;
                const BaseProfile::SaveGroup together;
                const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
                profile->ChangeInfoValue(inGems ? PlayerInfoType::Gems : PlayerInfoType::Money, amount, false);
                if (!inGems) profile->AddSpendMoney(amount);
                // The dialog is tested again because it may be gone by the time the video's
                // callback runs.
                if (dialog) dialog->NoClick();
            });
        },
        true);
}

bool ShopManager::Buy() {
    GameItem* item = Selected();
    const bool bought = item && Buy(*item);
    if (ShowDebug) Log::Info("Buy Null");
    return bought;
}

bool ShopManager::Buy(GameItem& item) {
    if (ShowDebug) Log::Info("try buy item {}", item.ShopVariables.Name);
    const int price = ChargedPrice(item);
    const bool inGems = item.ShopVariables.gemPrice;
    const int have = inGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money();
    // Having exactly the price is enough. Nothing has been changed at this point, so a refusal
    // leaves profile and tables as they were.
    if (have < price) {
        OfferVideo(item);
        return false;
    }
    // The price and the item are saved together: a run killed halfway neither takes the money for nothing nor
    // gives the item for free.
    const BaseProfile::SaveGroup together;
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    profile->ChangeInfoValue(inGems ? PlayerInfoType::Gems : PlayerInfoType::Money, -price, false);
    // Spending is recorded as a negative amount, so a cash purchase at 500 lowers the total by
    // 500. Gem purchases are not recorded in it.
    if (!inGems) profile->AddSpendMoney(-price);
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) {
        events->Event(GetShopEvent());
        events->Event(BuyItemEvent(item));
    }
    if (buyButtonAnimation) buyButtonAnimation->SetActive(true);
    // Has to come before Give, so that the purchase adds to an up-to-date stored count.
    StoreReserveOf(item);
    Give(item, true);
    if (ShowDebug) Log::Info("Buy");
    return true;
}

// Gives without charging or checking the price; callers do that first. An owned item with a
// MaxAmount of 1 ends here early, with no equipping, OnBuy or save. Otherwise the count grows by a
// stack: 30 owned with a stack of 30 becomes 60. Larger limits are not enforced here, so callers
// should ask ItemAvailableForBuy beforehand.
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
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::SavePlayerInfo() {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

// Follows the same events and giving as Buy but takes no money, so the caller must have made sure
// the video was earned.
void ShopManager::UnLockItemOnVideo(GameItem& item) {
    const BaseProfile::SaveGroup together;
    if (const Ref<GameEventManager> events = GameEventManager::Instance()) {
        events->Event(GetShopEvent());
        events->Event(BuyItemEvent(item));
    }
    if (buyButtonAnimation) buyButtonAnimation->SetActive(true);
    Give(item, true);
}

bool ShopManager::IsOpen() {
    const Ref<ShopManager> shop = Instance();
    return shop && shop->Links.Categories && shop->Links.Categories->IsActive();
}

void ShopManager::Equip(GameItem& item, bool equipOnly) {
    Items::StuffManager::Instance().EquipItem(&item, equipOnly);
    // The old marker goes off before the new one comes on. If both are the same object, the
    // reverse order would leave it hidden.
    if (currentEquip) currentEquip->SetActive(false);
    if (tempEquip) {
        tempEquip->SetActive(true);
        currentEquip = tempEquip;
    }
    if (Links.EquippedButton) Links.EquippedButton->SetActive(true);
    UpdateInfo();
}

void ShopManager::Equip() {
    // With nothing selected this does nothing. The player's own choice passes false, where Give
    // passes true.
    if (GameItem* item = Selected()) Equip(*item, false);
}

// ---- Availability

bool ShopManager::ItemAvailableForBuy(const GameItem& item) {
    const int maxAmount = item.ShopVariables.MaxAmount;
    if (BoughtAlredy(item)) {
        // A MaxAmount of 0 means no limit on the count, and 1 means the item can be owned only
        // once.
        if (maxAmount == 0) return item.CanBeBought();
        if (maxAmount == 1) return false;
        return GetBIValue(item.ID, false) + item.ShopVariables.PerStackAmount < maxAmount && item.CanBeBought();
    }
    // The level and VIP demands apply only to the first purchase; the branch above returns for
    // owned items without looking at them.
    if (item.ShopVariables.playerLvl > PlayerInfoManager::Level()) return false;
    if (item.ShopVariables.VipLvl > PlayerInfoManager::VipLevel()) return false;
    return item.CanBeBought();
}

bool ShopManager::ItemAvailableForEquip(const GameItem& item) {
    // InstantEquip items are left out because Give already equips them when they are received.
    return BoughtAlredy(item) && !item.ShopVariables.InstantEquip && item.CanBeEquiped();
}

}  // namespace Game::Shop
