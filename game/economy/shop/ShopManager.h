#pragma once

#include <string_view>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

/// The shop's rules: the tables of items bought with money and with gems, whether an item can be bought or
/// equipped, the price taken from the profile, and gifts without payment. Equipping goes to the stuff manager.
class ShopManager final : public Component {
public:
    /// Item ID to owned count, kept in the order of first ownership.
    using BoughtTable = OrderedMap<int, int>;

    /// Save-store arrays of the money table: item IDs and, in the same order, owned counts. The gems table's arrays
    /// carry `GemsPrefix` in front.
    static constexpr std::string_view BIKeysArrayName = "BoughtItemsKeys";
    static constexpr std::string_view BIValuesArrayName = "BoughtItemsValues";
    static constexpr std::string_view GemsPrefix = "Gems";

    /// Owned items by currency, kept for the whole run across scene loads and read from the store on first use.
    /// The money table also holds every ammunition reserve, whatever its currency.
    static BoughtTable& BoughtItemsCoins();
    static BoughtTable& BoughtItemsGems();

    bool ShowDebug = false;
    Ref<SceneObject> buyButtonAnimation;  ///< Shown after a purchase.
    Ref<SceneObject> Categories;          ///< The shop screen's category list; the shop is open while it shows.
    Signal<> ShopOpeningEvent;
    Signal<> ShopCloseningEvent;

    /// The shop set by `Init`, else the one in the scene; none when the scene has none.
    static Ref<ShopManager> Instance();

    /// Once: the catalogue, the loadout, and the bought tables.
    void Init();
    /// The shop screen's category list is showing.
    static bool IsOpen();
    /// The screen opened or closed the shop.
    void Enable() { ShopOpeningEvent.Raise(); }
    void Disable() { ShopCloseningEvent.Raise(); }

    static bool BoughtAlredy(const Items::GameItem& gameItem);
    static bool BoughtAlredy(int gameItemID);
    /// The count in one table; 0 when absent. Loads the tables when no shop has yet.
    static int GetBIValue(int ID, bool inGems);
    /// Whether one table keeps a count for the item at all, 0 included.
    static bool HasBIValue(int ID, bool inGems);
    /// Sets the count in the money table, then saves both tables.
    static void SetBIValue(int ID, int value);
    static void DeleteFromBI(int ID, bool fromGems);
    static void SaveBI();
    static void LoadBI();
    /// Clears the stored item IDs of the money table and, unless `coinsOnly`, of the gems table. The counts stay,
    /// but without IDs they are never read; the tables in memory are rebuilt by the next load.
    static void ClearBI(bool coinsOnly);

    /// The price with the day's sale, rounded half to even, as `Buy` charges it.
    static int ChargedPrice(const Items::GameItem& item);
    /// What a rewarded video offers a player short of the price: half of it plus 10, in whole hundreds.
    static int VideoOfferAmount(int price);

    /// Takes the price and gives the item; answers whether the currency covered it.
    bool Buy(Items::GameItem& item);
    /// Grants without payment: one more stack, or nothing for a single item already owned; then equips it when it
    /// equips at once, and saves.
    void Give(Items::GameItem& item, bool onBuy);
    void Equip(Items::GameItem& item, bool equipOnly);
    /// Gives the item as bought, without payment, once a rewarded video has been watched for it.
    void UnLockItemOnVideo(Items::GameItem& item);

    static bool ItemAvailableForBuy(const Items::GameItem& item);
    static bool EnoughMoneyToBuyItem(const Items::GameItem& item);
    static bool ItemAvailableForEquip(const Items::GameItem& item);

private:
    void OnCreate() override;

    static BoughtTable& TableOf(const Items::GameItem& item);
    static int SaleOf(const Items::GameItem& item);

    struct Tables;
    static Tables& TheTables();

    static inline Ref<ShopManager> instance;
    bool inited = false;
};

}  // namespace Game::Shop
