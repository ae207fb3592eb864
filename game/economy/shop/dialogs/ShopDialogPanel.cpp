/*
 * Redraws the slot buttons from the answers of the virtual methods, so a kind of dialog overrides
 * those and shares this loop.
 */
#include "game/economy/shop/dialogs/ShopDialogPanel.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Game::Shop {

void ShopDialogPanel::UpdatePanel(Items::GameItem* item) {
    // Null keeps the earlier item; with none yet, the overrides receive a null item.
    if (item) currItem = item;
    Items::GameItem* current = currItem ? &*currItem : nullptr;
    for (const Ref<DialogSlotHelper>& slot : DialogHelpers) {
        if (slot) slot->UpdateSlot(CheckAvailable(*slot, current), GetImage(*slot), CheckHighlighted(*slot, current));
    }
}

void ShopDialogPanel::Deinit() {
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->CloseDialogPanel();
}

}  // namespace Game::Shop
