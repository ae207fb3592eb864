/*
 * Swaps the shop's information panel to match the kind of the selected item, fills it, and decides
 * whether the blocked overlay lies over it. Init switches on the default panel; ShowItemInfo then
 * changes panels only when the kind differs, and ends by handing the item to ShowBlockedItemPanel.
 * The current panel and its scene object are stored side by side and must be changed together,
 * since one is filled and the other is switched on and off.
 */
#include "game/economy/shop/info/ShopInfoPanelManager.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/economy/shop/info/ShopInfoPanel.h"

namespace Game::Shop {

using Character::PlayerInfoManager;

Ref<ShopInfoPanelManager> ShopInfoPanelManager::Instance() {
    // Inactive objects are searched too, so the manager is found even while its object is switched
    // off.
    if (!instance) instance = FindInScene<ShopInfoPanelManager>(Inactive::Include);
    return instance;
}

void ShopInfoPanelManager::OnDestroy() {
    // Only the stored manager clears the pointer, so destroying another one leaves it intact.
    if (instance == this) instance = nullptr;
}

void ShopInfoPanelManager::Init() {
    if (inited) return;
    instance = this;
    currInfoPanel = DefaultInfoPanelPrefab;
    if (currInfoPanel) {
        currPanelGO = currInfoPanel->GetObject();
        currPanelGO->SetActive(true);
    }
    inited = true;
}

Ref<ShopInfoPanel> ShopInfoPanelManager::GetPanelByType(Items::ItemsTypes type) const {
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
        if (panel && panel->Type == type) return panel;
    }
    return DefaultInfoPanelPrefab;
}

void ShopInfoPanelManager::ShowItemInfo(Items::GameItem& item, bool bought) {
    // The item is compared with the panel's own Type. A kind without a panel gets the default one,
    // and the next item of that kind looks it up again.
    if (!currInfoPanel || item.Type != currInfoPanel->Type) {
        if (currPanelGO) currPanelGO->SetActive(false);
        currInfoPanel = GetPanelByType(item.Type);
        currPanelGO = currInfoPanel ? Ref(currInfoPanel->GetObject()) : nullptr;
        if (currPanelGO) currPanelGO->SetActive(true);
    }
    if (currInfoPanel) currInfoPanel->ShowInfo(item);
    ShowBlockedItemPanel(item, bought);
}

void ShopInfoPanelManager::ShowBlockedItemPanel(const Items::GameItem& item, bool bought) {
    if (!BlockedItemPanel) return;
    if (bought) {
        BlockedItemPanel->SetActive(false);
        return;
    }
    // A requirement equal to the player's level is met: playerLvl 5 blocks a player at level 4 but
    // not at 5.
    const bool vipMissing = item.ShopVariables.VipLvl > PlayerInfoManager::VipLevel();
    const bool levelMissing = item.ShopVariables.playerLvl > PlayerInfoManager::Level();
    if (VIPImage) VIPImage->GetObject().SetActive(vipMissing);
    if (LvlText) LvlText->SetText(std::to_string(item.ShopVariables.playerLvl));
    BlockedItemPanel->SetActive(vipMissing || levelMissing);
}

void ShopInfoPanelManager::JumpToVIP() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop || !currentItemCategory) return;
    // The category goes first, because changing it selects an item of its own, which the next call
    // replaces.
    shop->ChangeCategory(currentItemCategory);
    shop->SelectItem(currentShopItem);
}

void ShopInfoPanelManager::FixPanelRect() {
    if (!currPanelGO) return;
    if (CanvasRect* rect = CanvasRect::Of(*currPanelGO)) {
        rect->GetTransform().SetLocalScale(Vec3(1));
        rect->SetPivot(Vec2(0.5f));
        rect->Stretch();
    }
}

}  // namespace Game::Shop
