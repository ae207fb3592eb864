/*
 * Fills the tabs and item views from their catalogue items, and turns clicks and openings into
 * selections in ShopManager. SetUP expects the item to be assigned already. The views keep no
 * selection state themselves: they pass themselves to the shop, which lights and dims their
 * backgrounds.
 */
#include "game/economy/shop/screen/ShopViews.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/sales/SalesManager.h"

namespace Game::Shop {

void ShopElement::SetUP() {
    if (!GameItem) return;
    // An item without a picture keeps the template's icon.
    if (Icon && GameItem->ShopVariables.ItemIcon.Picture) {
        Icon->Sprite = std::make_shared<Sprite>(GameItem->ShopVariables.ItemIcon);
    }
    if (Caption) Caption->SetText(GameItem->ShopVariables.Name);
}

void ShopCategory::SetUP() {
    ShopElement::SetUP();
    // Lists start closed; ChangeCategory opens the chosen one.
    if (Container) Container->SetActive(false);
}

void ShopCategory::OnClick() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    shop->ChangeCategory(this);
    if (shop->currentCategoryName) shop->currentCategoryName->SetText(Name());
}

void ShopCategory::openStorePanel() {
    if (StorePanel) StorePanel->SetActive(true);
}

void ShopItem::OnCreate() {
    shopItem = Find<CanvasButton>();
    if (shopItem) {
        if (const Ref<Image> face = Find<Image>()) rectangleBG = face->Sprite;
        shopItem->Clicked.Add(this, &ShopItem::OnClick);
    }
    instance = this;
}

// Each view of a list that opens selects itself, so the last one shown is selected until the shop picks another,
// and the view of what is worn shows its mark.
void ShopItem::OnEnable() {
    // Done before the shop is looked up, so the discount badge is right even without a shop.
    CheckSale();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    // Selecting can also give the item when it is free, so it comes before the test for what is
    // worn.
    shop->SelectItem(this);
    if (EquipButton && GameItem && Items::StuffManager::AlredyEquiped(*GameItem)) {
        shop->currentEquip = EquipButton;
        EquipButton->SetActive(true);
    }
}

void ShopItem::CheckSale() {
    // An item not on sale yields 0, which hides the badge; a discount of 20 shows as -20%.
    const int sale = GameItem ? static_cast<int>(SalesManager::GetSale(GameItem->ID)) : 0;
    if (SaleImage) SaleImage->GetObject().SetActive(sale > 0);
    if (SaleText && sale > 0) SaleText->SetText("-" + std::to_string(sale) + "%");
}

void ShopItem::OnClick() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    shop->SelectItem(this);
    // A view without a button of its own leaves the shop's earlier one in place.
    if (EquipButton) shop->tempEquip = EquipButton;
    if (suitSprite && shop->suitImage) shop->suitImage->Sprite = suitSprite;
}

void ShopCatagoriesSelected::SelectImage() {
    for (const Ref<SceneObject>& image : OtherImages) {
        if (image) image->SetActive(false);
    }
    // Switched on last, so it stays lit even if it is also among the other images.
    if (CurrentImage) CurrentImage->SetActive(true);
}

}  // namespace Game::Shop
