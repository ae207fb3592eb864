// Builds the shop screen's tabs, lists and item views from the catalogue and the screen's templates.
#include <algorithm>

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/screen/ShopViews.h"
#include "game/monetisation/analytics/AnalyticsEvents.h"

namespace Game::Shop {

using Items::GameItem;

void ShopManager::ClearCategories() {
    if (!Links.Categories) return;
    // The loop walks a copy of the child list, because destroying a child changes the list itself.
    for (Transform* child : std::vector<Transform*>(Links.Categories->GetTransform().Children())) {
        DestroyNow(child->GetObject());
    }
}

void ShopManager::ClearElements() {
    if (!Links.Elements) return;
    for (Transform* child : std::vector<Transform*>(Links.Elements->GetTransform().Children())) {
        DestroyNow(child->GetObject());
    }
}

// Rebuilds the whole screen: each shown heading becomes a tab with a list, and the goods under
// that heading become the views in the list. The old tabs and lists are destroyed first, so
// references to them must be renewed afterwards. When a template or the catalogue is missing, the
// screen stays empty.
void ShopManager::GenerateUI() {
    ClearCategories();
    ClearElements();
    if (!GameItemsHierarhy || !BlankCategory || !BlankContainer || !BlankElement) return;
    std::vector<Ref<GameItem>> headings;
    for (const Ref<GameItem>& item : GameItemsHierarhy->FindAllInChildren<GameItem>(Inactive::Include)) {
        if (item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) headings.push_back(item);
    }
    // Tabs follow the heading IDs, so 30, 10, 20 become 10, 20, 30, and equal IDs keep their
    // catalogue order. The goods inside a list are not sorted.
    std::ranges::stable_sort(headings, {}, [](const Ref<GameItem>& item) { return item->ID; });
    for (const Ref<GameItem>& heading : headings) {
        ShopCategory& category = CreateShopCategory(*heading);
        for (const Ref<GameItem>& item : heading->FindAllInChildren<GameItem>(Inactive::Include)) {
            // Headings are skipped here because they become tabs, not goods.
            if (item->ShopVariables.isDivision || item->ShopVariables.HideInShop) continue;
            CreateShopItem(*item, *category.Container);
        }
    }
    Log::Info("Shop UI is generated");
}

ShopCategory& ShopManager::CreateShopCategory(GameItem& item) {
    SceneObject& tab = Instantiate(*BlankCategory, {.Parent = Links.Categories->GetTransform()});
    tab.SetName(item.ShopVariables.Name);
    tab.GetTransform().SetLocalScale(Vec3(1));
    SceneObject& list = Instantiate(*BlankContainer, {.Parent = Links.Elements->GetTransform()});
    list.SetName(item.ShopVariables.Name);
    list.GetTransform().SetLocalScale(Vec3(1));
    // The tab template must carry a ShopCategory, since the result is used without a test.
    ShopCategory& category = *tab.Find<ShopCategory>();
    category.GameItem = item;
    category.Container = list;
    if (const Ref<Transform> content = list.GetTransform().FindChild("Viewport/Content")) {
        category.ContainerContent = content->GetObject().Find<CanvasRect>();
    }
    // SetUP needs the item and the list assigned above: it reads the caption and icon from one and
    // switches the other off. The analytics part is added after that, so its label is in place
    // before the list is first opened.
    category.SetUP();
    SetUpAnalyticEventLabel(list, item.Type);
    return category;
}

// A list tells the analytics that it was looked at, under its kind's label; kinds without one send nothing.
void ShopManager::SetUpAnalyticEventLabel(SceneObject& container, Items::ItemsTypes type) {
    using Analytics::EventsLabels;
    // A list that already has a performer from its template keeps that one and its settings.
    if (container.Find<Analytics::AnalyticsEventPerformer>()) return;
    Analytics::AnalyticsEventPerformer& performer = container.Add<Analytics::AnalyticsEventPerformer>();
    performer.ActionType = Analytics::EventsActionsTypes::AS;
    performer.SendEventOnEnable = true;
    switch (type) {
        case Items::ItemsTypes::Weapon: performer.Label = EventsLabels::Weapon; break;
        case Items::ItemsTypes::PatronContainer: performer.Label = EventsLabels::Patrons; break;
        case Items::ItemsTypes::Clothes: performer.Label = EventsLabels::Skins; break;
        case Items::ItemsTypes::Ability: performer.Label = EventsLabels::Superpowers; break;
        case Items::ItemsTypes::Bonus: performer.Label = EventsLabels::Bonuses; break;
        case Items::ItemsTypes::Vehicle: performer.Label = EventsLabels::Vehicles; break;
        case Items::ItemsTypes::Money: performer.Label = EventsLabels::Money; break;
        default: performer.Label = EventsLabels::Disabled; break;
    }
}

ShopItem& ShopManager::CreateShopItem(GameItem& item, SceneObject& container) {
    const Ref<Transform> content = container.GetTransform().FindChild("Viewport/Content");
    // Without a Viewport/Content child the view goes directly under the list.
    SceneObject& view = Instantiate(*BlankElement, {.Parent = content ? content : Ref(container.GetTransform())});
    view.SetName(item.ShopVariables.Name);
    view.GetTransform().SetLocalScale(Vec3(1));
    ShopItem& shown = *view.Find<ShopItem>();
    // The item must be set before SetUP, which does nothing without one.
    shown.GameItem = item;
    shown.SetUP();
    return shown;
}

}  // namespace Game::Shop
