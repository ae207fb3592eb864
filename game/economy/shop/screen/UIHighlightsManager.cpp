/*
 * Steers the player through the shop towards one item. SetTargetItem looks up the item's view and
 * category and trims the category strip; from then on OnFrame asks Lead where the shop stands and
 * shows or hides the moving highlight by its answer. The two stored targets link these halves, so
 * without a target item the highlight stays off. The remaining methods switch single highlights
 * and pass over those that are not set.
 */
#include "game/economy/shop/screen/UIHighlightsManager.h"

#include "engine/canvas/ScrollView.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/screen/ShopViews.h"

namespace Game::Shop {
namespace {

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Gives the position among the parent's children, which SetTargetItem uses as the page number: the
// third child gives 2. An object without a parent counts as page 0.
int SiblingIndex(const Transform& transform) {
    const Ref<Transform> parent = transform.Parent();
    if (!parent) return 0;
    const auto& siblings = parent->Children();
    return static_cast<int>(std::ranges::find(siblings, &transform) - siblings.begin());
}

}  // namespace

void UIHighlightsManager::OnDestroy() {
    // Clears only its own registration, so a manager that has registered since stays in place.
    if (instance == this) instance = nullptr;
}

void UIHighlightsManager::SetTargetItem(Items::GameItem* gameItem) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    if (!gameItem) {
        m_TargetShopItem = nullptr;
        m_TargetShopCategory = nullptr;
        for (const Ref<ShopCategory>& category : shop->GetShopCategores()) category->GetObject().SetActive(true);
        return;
    }
    // Fills both targets, and must come before the loop, which compares every category with the
    // target one.
    shop->GetShopItem(gameItem->ID, m_TargetShopItem, m_TargetShopCategory);
    for (const Ref<ShopCategory>& category : shop->GetShopCategores()) {
        // A category without an item counts as None, so it is hidden unless it is the target's.
        const Items::ItemsTypes type = category->GameItem ? category->GameItem->Type : Items::ItemsTypes::None;
        const bool kept =
            type == Items::ItemsTypes::Bonus || type == Items::ItemsTypes::Money || category == m_TargetShopCategory;
        category->GetObject().SetActive(kept);
        Show(category->Container, false);
        if (kept && scrollSnap) scrollSnap->GoToPage(SiblingIndex(category->GetTransform()));
    }
}

bool UIHighlightsManager::Lead() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!m_TargetShopItem || !shop || !shop->CurrentItem() || !scrollSnap || !scrollSnap->GetObject().IsActive()) {
        return false;
    }
    // The target is already selected, so the buy button lights up and the moving highlight goes
    // off.
    if (shop->CurrentItem() == m_TargetShopItem) {
        Show(m_BuyShopButton, true);
        return false;
    }
    Show(m_BuyShopButton, false);
    // The tab comes first: with the target under Weapons and Skins open, the highlight sits on the
    // Weapons tab, and moves to the item once that category is active.
    if (shop->ActiveCategory() != m_TargetShopCategory) {
        if (m_TargetShopCategory) SetPositionDinamicHighLight(m_TargetShopCategory->GetTransform().Position());
        return true;
    }
    SetPositionDinamicHighLight(m_TargetShopItem->GetTransform().Position());
    return true;
}

void UIHighlightsManager::OnFrame() {
    ActivateDinamicHighLight(Lead());
}

void UIHighlightsManager::ActivateShopButtonsHighlights(bool value) {
    for (const Ref<SceneObject>& button : m_ShopButtons) Show(button, value);
}

void UIHighlightsManager::ActivateExitShopButtonsHighlights(bool value) {
    Show(m_ExitShopButton, value);
}

void UIHighlightsManager::ActivateBuyShopButtonsHighlights(bool value) {
    Show(m_BuyShopButton, value);
}

void UIHighlightsManager::ActivateDinamicHighLight(bool value) {
    Show(m_DinamicHighLights, value);
}

void UIHighlightsManager::SetPositionDinamicHighLight(Vec3 pos) {
    if (m_DinamicHighLights) m_DinamicHighLights->GetTransform().SetPosition(pos);
}

}  // namespace Game::Shop
