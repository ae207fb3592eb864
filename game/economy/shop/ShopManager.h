#pragma once

#include <any>
#include <functional>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/Game.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/screen/ShopScreenParts.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
}  // namespace Engine

namespace Game::Shop {

class ShopCategory;
class ShopItem;

/// The shop: its rules (the tables of items bought with money and with gems, whether an item can be bought or
/// equipped, the price taken from the profile, and gifts without payment; equipping goes to the stuff manager), and
/// its screen (categories, the selected item, the buy panel and the dialogs), which `ShopScreen.cpp` runs.
class ShopManager final : public Component {
public:
    /// Item ID to owned count, kept in the order of first ownership.
    using BoughtTable = OrderedMap<int, int>;
    /// The item views of each kind, by category, in the screen's order.
    using StuffIndex = std::map<Items::ItemsTypes, OrderedMap<Ref<ShopCategory>, std::vector<Ref<ShopItem>>>>;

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
    ShopLinks Links;
    Shop::ShopIcons ShopIcons;
    Ref<Image> suitImage;                 ///< Shows the clicked item's suit picture.
    Ref<SceneObject> BuyGemsPanel;        ///< The gem-buying dialog.
    Ref<SceneObject> buyButtonAnimation;  ///< Shown after a purchase.
    Ref<Image> WeaponsPreviewImage;
    Ref<Image> CarsPreviewImage;
    Ref<SceneObject> GameItemsHierarhy;     ///< The catalogue's item objects.
    Ref<const SceneObject> BlankElement;    ///< An item view template.
    Ref<const SceneObject> BlankCategory;   ///< A category tab template.
    Ref<const SceneObject> BlankContainer;  ///< A category list template, its views under "Viewport/Content".
    Ref<ScrollView> categoryScollerScript;  ///< The category strip.
    Ref<Label> currentCategoryName;
    Signal<> ShopOpeningEvent;
    Signal<> ShopCloseningEvent;

    /// The shop set by `Init`, else the one in the scene; none when the scene has none.
    static Ref<ShopManager> Instance();

    /// Once: the catalogue, the loadout, and the bought tables.
    void Init();
    /// The shop screen's category list is showing.
    static bool IsOpen();
    /// The screen opened the shop: the first category is selected, and the category strip goes back to its start.
    void Enable();
    /// The screen closed the shop.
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
    /// The price with the day's sale, truncated, as the buy panel shows it.
    static int ShownPrice(const Items::GameItem& item);
    /// What a rewarded video offers a player short of the price: half of it plus 10, in whole hundreds.
    static int VideoOfferAmount(int price);

    /// Takes the price and gives the item; answers whether the currency covered it. A player short of the price is
    /// offered a rewarded video for part of it instead, and nothing is charged.
    bool Buy(Items::GameItem& item);
    /// Buys the selected item.
    bool Buy();
    /// Grants without payment: one more stack, or nothing for a single item already owned; then equips it when it
    /// equips at once, and saves.
    void Give(Items::GameItem& item, bool onBuy);
    void Equip(Items::GameItem& item, bool equipOnly);
    /// Saves both bought tables.
    void SavePlayerInfo();
    /// Gives the item as bought, without payment, once a rewarded video has been watched for it.
    void UnLockItemOnVideo(Items::GameItem& item);

    static bool ItemAvailableForBuy(const Items::GameItem& item);
    static bool EnoughMoneyToBuyItem(const Items::GameItem& item);
    static bool ItemAvailableForEquip(const Items::GameItem& item);

    // ---- The screen

    void ChangeCategory(const Ref<ShopCategory>& category);
    /// Selects an item view; a free item that can still be had is given at once.
    void SelectItem(const Ref<ShopItem>& item);
    void ChangeShopPreviewImage(const ShopItem& item);
    /// Shows the selected item's price, buy and equip buttons and information.
    void UpdateInfo();
    void ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    Ref<ShopCategory> GetFirstCategory() const;
    static Ref<ShopItem> GetFirstItemInCategory(const ShopCategory& category);
    void JumpToMoneyCategory();
    /// Equips the selected item, or takes it off when it is worn.
    void Equip();
    void OpenDialogPanel(Items::GameItem& item);
    void UpdateDialogPanel(Items::GameItem* item);
    void CloseDialogPanel();
    void OpenGemsPanel();
    void CloseGemsPanel() { CloseDialogPanel(); }
    static void FixPanelRect(Transform& targetTransform);
    static void ClearPlaceholder(Transform& placeholder);
    void FillShopStuffDictionary();
    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    /// The first view of the item, and its category; false when the screen shows none.
    bool GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const;
    /// The first view of a `T` of this kind whose defining parameter is the one given, with its category.
    template <class T>
    Ref<T> GetShopItemByType(Items::ItemsTypes itemType, std::span<const std::any> parametrs,
                             Ref<ShopCategory>* category = nullptr, Ref<ShopItem>* view = nullptr) const;

    // ---- Building the screen from the catalogue

    /// Makes a tab and a list for each category heading of the catalogue, in ID order, and a view in the list for
    /// each item under the heading that the shop shows.
    void GenerateUI();
    void ClearCategories();
    void ClearElements();
    ShopCategory& CreateShopCategory(Items::GameItem& item);
    ShopItem& CreateShopItem(Items::GameItem& item, SceneObject& container);
    static void SetUpAnalyticEventLabel(SceneObject& container, Items::ItemsTypes type);

    Ref<ShopCategory> ActiveCategory() const { return activeCategory; }
    Ref<ShopItem> CurrentItem() const { return currentItem; }
    Ref<ShopDialogPanel> CurrentDialog() const { return currDialogPanel; }
    const StuffIndex& ShopStuff() const { return shopStuff; }

private:
    void OnCreate() override;
    Routine ScrollCategoriesToTheStart();
    /// The item view's game item, or the selected one's.
    Items::GameItem* Selected() const;
    /// Puts the offer of a rewarded video for part of the price to a player short of it.
    void OfferVideo(const Items::GameItem& item);
    static Ref<Items::GameItem> ViewItem(const ShopItem& view);
    /// Finds a view whose item is a `T` of the kind, as `GetShopItemByType` does, without knowing `T`.
    Ref<ShopItem> FindView(Items::ItemsTypes itemType, const std::function<bool(const Items::GameItem&)>& matches,
                           Ref<ShopCategory>* category) const;

    static BoughtTable& TableOf(const Items::GameItem& item);
    static int SaleOf(const Items::GameItem& item);

    struct Tables;
    static Tables& TheTables();

    static inline Ref<ShopManager> instance;
    bool inited = false;

    Ref<ShopCategory> activeCategory;
    Ref<ShopItem> currentItem;
    Ref<SceneObject> currentEquip;  ///< The equipped mark of the worn item's view.
    Ref<SceneObject> tempEquip;     ///< The equipped mark of the last clicked view.
    bool selected = false;          ///< An item was selected and its preview picture shown.
    Ref<ShopDialogPanel> currDialogPanel;
    StuffIndex shopStuff;

    friend class ShopItem;
};

template <class T>
Ref<T> ShopManager::GetShopItemByType(Items::ItemsTypes itemType, std::span<const std::any> parametrs,
                                      Ref<ShopCategory>* category, Ref<ShopItem>* view) const {
    const Ref<ShopItem> found = FindView(
        itemType,
        [parametrs](const Items::GameItem& item) {
            return dynamic_cast<const T*>(&item) && item.SameParametrWithOther(parametrs);
        },
        category);
    if (view) *view = found;
    return found ? Ref<T>(dynamic_cast<T*>(&*ViewItem(*found))) : Ref<T>();
}

}  // namespace Game::Shop
