// The shop screen's side of the shop: what is selected, and what the buy panel, the equip buttons, the information
// panel and the dialogs show for it.
#include <algorithm>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Log.h"
#include "game/core/garage/GarageManager.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/GameItemSkins.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/dialogs/ShopDialogPanel.h"
#include "game/economy/shop/info/ShopInfoPanelManager.h"
#include "game/economy/shop/screen/ShopViews.h"

namespace Game::Shop {

using Items::GameItem;

namespace {

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowSprite(const Ref<Image>& image, const std::shared_ptr<const Sprite>& sprite) {
    // A missing sprite leaves the current picture in place instead of blanking it.
    if (image && sprite) image->Sprite = sprite;
}

/// The views in a category's list, in order.
std::vector<Ref<ShopItem>> ViewsOf(const ShopCategory& category) {
    std::vector<Ref<ShopItem>> views;
    if (!category.Container) return views;
    const Transform& list = category.Container->GetTransform();
    // The list's content is the first child of its first child (the viewport).
    if (list.ChildCount() == 0 || list.Child(0).ChildCount() == 0) return views;
    for (Transform* child : list.Child(0).Child(0).Children()) {
        if (const Ref<ShopItem> view = child->GetObject().Find<ShopItem>()) views.push_back(view);
    }
    return views;
}

}  // namespace

Ref<GameItem> ShopManager::ViewItem(const ShopItem& view) {
    return view.GameItem;
}

// Null both when no view is selected and when the selected view has no item, so callers need only
// one test.
GameItem* ShopManager::Selected() const {
    return currentItem && currentItem->GameItem ? &*currentItem->GameItem : nullptr;
}

// Opening the shop selects the first category, and through it that category's first item, so the
// panels are filled before the player taps anything.
void ShopManager::Enable() {
    ShopOpeningEvent.Raise();
    ChangeCategory(GetFirstCategory());
    StartRoutine(ScrollCategoriesToTheStart());
}

// Once the strip has been laid out for the open shop; real time, as the shop stops the game.
Routine ShopManager::ScrollCategoriesToTheStart() {
    co_await RealSeconds(0.1f);
    if (categoryScollerScript) categoryScollerScript->SetNormalizedPosition({0, 1});
}

// ---- Categories and selection

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    return Links.Categories ? Links.Categories->FindInChildren<ShopCategory>(Inactive::Include) : nullptr;
}

Ref<ShopItem> ShopManager::GetFirstItemInCategory(const ShopCategory& category) {
    // Inactive views count as well, so the result does not depend on whether the list is open.
    return category.Container ? category.Container->FindInChildren<ShopItem>(Inactive::Include) : nullptr;
}

// A missing category selects nothing, and an empty one leaves no item selected.
void ShopManager::ChangeCategory(const Ref<ShopCategory>& category) {
    if (!category) return;
    // Choosing the open category again leaves its list on. Hiding it would make every view in it
    // run OnEnable once more when shown.
    if (activeCategory && activeCategory != category) Show(activeCategory->Container, false);
    // The old tab is dimmed before the new one is lit, so a tab chosen twice ends up lit.
    if (activeCategory && activeCategory->Back) ShowSprite(activeCategory->Back, ShopIcons.ShopButtonOff);
    activeCategory = category;
    // Showing a hidden list runs OnEnable on its views, and each of them selects itself. The first
    // item therefore has to be selected after this line, or the last view to wake would stay
    // selected.
    Show(category->Container, true);
    ShowSprite(category->Back, ShopIcons.ShopCategoryOn);
    if (const Ref<ShopCatagoriesSelected> lit = category->Find<ShopCatagoriesSelected>()) lit->SelectImage();
    const Ref<ShopItem> first = GetFirstItemInCategory(*category);
    if (first) {
        SelectItem(first);
    } else {
        if (currentItem) ShowSprite(currentItem->Back, ShopIcons.ShopButtonOff);
        // With no current item, UpdateInfo hides the buy panel and both equip buttons.
        currentItem = nullptr;
        UpdateInfo();
    }
}

void ShopManager::SelectItem(const Ref<ShopItem>& item) {
    if (!item) return;
    // Compared before currentItem is replaced below, as afterwards the two would always be equal.
    const bool same = item == currentItem;
    // Dimming comes before lighting, so selecting the same view again leaves it lit.
    if (currentItem) ShowSprite(currentItem->Back, ShopIcons.ShopButtonOff);
    currentItem = item;
    ShowSprite(item->Back, ShopIcons.ShopItemOn);
    if (item->GameItem) item->GameItem->UpdateItem();
    // A second tap on the skin shown keeps its preview picture.
    if (same && selected && dynamic_cast<const Items::GameItemSkin*>(Selected())) {
        // Clearing the flag makes the next tap on the same skin take the other branch, so repeated
        // taps alternate between keeping the preview and renewing it.
        selected = false;
    } else {
        ChangeShopPreviewImage(*item);
        selected = true;
    }
    if (ShowDebug) Log::Info("item selected {}", item->Name());
    GameItem* gameItem = Selected();
    // A free item that can still be bought is given on selection, without a buy button. As views
    // select themselves when their list opens, this can happen with no tap at all.
    if (gameItem && gameItem->ShopVariables.price == 0 && ItemAvailableForBuy(*gameItem)) {
        Give(*gameItem, false);
    } else {
        UpdateInfo();
    }
}

// Both preview images are switched off first, so at most the one for the item's kind is on
// afterwards. Kinds without a case here show none.
void ShopManager::ChangeShopPreviewImage(const ShopItem& item) {
    if (WeaponsPreviewImage) WeaponsPreviewImage->GetObject().SetActive(false);
    if (CarsPreviewImage) CarsPreviewImage->GetObject().SetActive(false);
    if (!item.GameItem) return;
    // An item without a picture shows none, rather than an empty white frame.
    const std::shared_ptr<const Sprite> icon = item.Icon ? item.Icon->Sprite : nullptr;
    const auto preview = [&icon](const Ref<Image>& image) {
        if (!image || !icon) return;
        image->GetObject().SetActive(true);
        image->Sprite = icon;
    };
    switch (item.GameItem->Type) {
        case Items::ItemsTypes::Weapon:
        case Items::ItemsTypes::PatronContainer: preview(WeaponsPreviewImage); break;
        case Items::ItemsTypes::Vehicle: preview(CarsPreviewImage); break;
        // Clothes have no preview image here; the view's background instead goes back to the unlit
        // sprite, undoing the highlight SelectItem has just set.
        case Items::ItemsTypes::Clothes: ShowSprite(item.Back, ShopIcons.ShopButtonOff); break;
        default: break;
    }
}

// ---- The buy panel and the equip buttons

void ShopManager::UpdateInfo() {
    // Hidden up front so that neither the early return nor another kind of item leaves it showing.
    Show(Links.ResetVehicleButton, false);
    GameItem* item = Selected();
    if (!item) {
        Show(Links.BuyPanel, false);
        Show(Links.EquipButton, false);
        Show(Links.EquippedButton, false);
        return;
    }
    const bool available = ItemAvailableForBuy(*item);
    const bool equipped = Items::StuffManager::AlredyEquiped(*item);
    ManageBuyPanel(available, false);
    // Buying excludes equipping: while the item can be bought, the equip and equipped buttons both
    // stay hidden.
    const bool canEquip = ItemAvailableForEquip(*item) && !available;
    if (item->Type == Items::ItemsTypes::Vehicle) {
        // A vehicle in use is passed on as not interactable, so the button hides but keeps its
        // Equip picture. Other kinds pass the equipped state and get the Unequip picture.
        ManageEquipButton(canEquip && !equipped, false);
        const Ref<GarageManager> garage = GarageManager::Instance();
        // Reset is offered only for the equipped vehicle, and only while the garage reports no
        // controlled object.
        Show(Links.ResetVehicleButton, equipped && garage && !garage->ControlledObject());
    } else {
        ManageEquipButton(canEquip, equipped);
    }
    Show(Links.EquippedButton, equipped && !available);
    // For a bought item the overlay is hidden whatever its level and VIP requirements are.
    if (Links.InfoPanelManager) Links.InfoPanelManager->ShowItemInfo(*item, BoughtAlredy(*item));
}

void ShopManager::ManageBuyPanel(bool itemIsAvailableForBuy, bool /*enoughtMoney*/) {
    Show(Links.BuyPanel, itemIsAvailableForBuy);
    const GameItem* item = Selected();
    if (!item) return;
    if (Links.Price) {
        // The price is written even when the panel is hidden. Its colour comes from
        // EnoughMoneyToBuyItem, so it must be refreshed when the balance changes.
        Links.Price->SetText(std::to_string(ShownPrice(*item)));
        Links.Price->SetColor(EnoughMoneyToBuyItem(*item) ? ShopIcons.AvailablePriceColor
                                                          : ShopIcons.NotAvailablePriceColor);
    }
    ShowSprite(Links.PriceIcon, item->ShopVariables.gemPrice ? ShopIcons.Gems : ShopIcons.Money);
}

void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped) {
    if (!Links.EquipButton) return;
    if (const Ref<Image> face = Links.EquipButton->Find<Image>()) {
        ShowSprite(face, alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip);
    }
    // An item already equipped hides the button even when interactable is true; UpdateInfo then
    // shows the equipped button in its place.
    Links.EquipButton->SetActive(interactable && !alreadyEquiped);
}

void ShopManager::JumpToMoneyCategory() {
    Ref<ShopCategory> category;
    Ref<ShopItem> view;
    const std::any kind = Items::BonusTypes::Money;
    GetShopItemByType<Items::GameItemBonus>(Items::ItemsTypes::Money, std::span(&kind, 1), &category, &view);
    // Without a money item in the shop, the current selection stays as it is.
    if (!view) return;
    // ChangeCategory selects the first item of the category, so the wanted view is selected after
    // it.
    ChangeCategory(category);
    SelectItem(view);
    Log::Info("Money Buy");
}

// ---- Dialogs

void ShopManager::OpenDialogPanel(GameItem& item) {
    // The first panel that lists the item's kind wins, so the order of the panels matters when two
    // list the same kind. If none does, nothing opens and the current panel is kept.
    for (const Ref<ShopDialogPanel>& panel : Links.DialogPanelPrefabs) {
        if (!panel || std::ranges::find(panel->DialogPanelTypes, item.Type) == panel->DialogPanelTypes.end()) continue;
        if (Links.DialogPanelPlaceholder) {
            // Switching off and on again makes the placeholder's components run OnEnable even if
            // it was already showing.
            Links.DialogPanelPlaceholder->GetObject().SetActive(false);
            Links.DialogPanelPlaceholder->GetObject().SetActive(true);
        }
        currDialogPanel = panel;
        panel->GetObject().SetActive(true);
        UpdateDialogPanel(&item);
        return;
    }
}

void ShopManager::UpdateDialogPanel(GameItem* item) {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void ShopManager::CloseDialogPanel() {
    // The panel is hidden but stays the current one, so a later UpdateDialogPanel still fills it.
    if (currDialogPanel) currDialogPanel->GetObject().SetActive(false);
    if (Links.DialogPanelPlaceholder) Links.DialogPanelPlaceholder->GetObject().SetActive(false);
}

void ShopManager::OpenGemsPanel() {
    if (Links.DialogPanelPlaceholder) {
        Links.DialogPanelPlaceholder->GetObject().SetActive(false);
        Links.DialogPanelPlaceholder->GetObject().SetActive(true);
    }
    // An object without a ShopDialogPanel is still shown below, but the update then has nothing to
    // fill.
    currDialogPanel = BuyGemsPanel ? BuyGemsPanel->Find<ShopDialogPanel>() : nullptr;
    if (BuyGemsPanel) BuyGemsPanel->SetActive(true);
    UpdateDialogPanel(Selected());
    Log::Info("Gems Buy");
}

void ShopManager::FixPanelRect(Transform& targetTransform) {
    CanvasRect* rect = CanvasRect::Of(targetTransform.GetObject());
    if (!rect) return;
    targetTransform.SetLocalScale(Vec3(1));
    rect->SetPivot(Vec2(0.5f));
    // Anchors at opposite corners of the parent, 0,0 and 1,1, tie the panel's size to the
    // parent's.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->Stretch();
}

void ShopManager::ClearPlaceholder(Transform& placeholder) {
    // A copy is walked, so removing children cannot disturb the loop.
    for (Transform* child : std::vector<Transform*>(placeholder.Children())) Destroy(child->GetObject());
}

// ---- The index of the views

void ShopManager::FillShopStuffDictionary() {
    shopStuff.clear();
    if (!Links.Categories) return;
    for (Transform* child : Links.Categories->GetTransform().Children()) {
        const Ref<ShopCategory> category = child->GetObject().Find<ShopCategory>();
        if (!category || !category->GameItem) continue;
        // The key is the heading's kind, not each item's: a bonus listed under a weapon heading is
        // filed under Weapon. The entry is made even for an empty list, so GetShopCategores still
        // returns that tab.
        auto& views = shopStuff[category->GameItem->Type][category];
        for (const Ref<ShopItem>& view : ViewsOf(*category)) views.push_back(view);
    }
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> categories;
    for (const auto& [type, byCategory] : shopStuff) {
        for (const auto& [category, views] : byCategory) categories.push_back(category);
    }
    return categories;
}

// A look-up that finds nothing selects nothing: the outputs are cleared.
bool ShopManager::GetShopItem(int id, Ref<ShopItem>& item, Ref<ShopCategory>& category) const {
    item = nullptr;
    category = nullptr;
    for (const auto& [type, byCategory] : shopStuff) {
        for (const auto& [shownIn, views] : byCategory) {
            for (const Ref<ShopItem>& view : views) {
                if (view && view->GameItem && view->GameItem->ID == id) {
                    item = view;
                    category = shownIn;
                    return true;
                }
            }
        }
    }
    return false;
}

// Searches only the tabs whose heading has the given kind and returns the first view that matches.
// The category output is optional; when given, it is cleared first, so a miss never leaves an old
// value in it.
Ref<ShopItem> ShopManager::FindView(Items::ItemsTypes itemType, const std::function<bool(const GameItem&)>& matches,
                                    Ref<ShopCategory>* category) const {
    if (category) *category = nullptr;
    const auto kind = shopStuff.find(itemType);
    if (kind == shopStuff.end()) return nullptr;
    for (const auto& [shownIn, views] : kind->second) {
        for (const Ref<ShopItem>& view : views) {
            if (view && view->GameItem && matches(*view->GameItem)) {
                if (category) *category = shownIn;
                return view;
            }
        }
    }
    return nullptr;
}

}  // namespace Game::Shop
