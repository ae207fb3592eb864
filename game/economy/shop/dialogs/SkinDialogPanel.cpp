/*
 * Builds a skin button's picture from the item that StuffManager reports in that skin slot.
 */
#include "game/economy/shop/dialogs/SkinDialogPanel.h"

#include "game/economy/items/GameItem.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Game::Shop {

std::shared_ptr<const Sprite> SkinDialogPanel::GetImage(DialogSlotHelper& slot) {
    const auto* button = dynamic_cast<const DialogSkinSlotHelper*>(&slot);
    const Ref<Items::GameItem> worn = button ? Items::StuffManager::ItemInSkinSlot(button->SlotType) : nullptr;
    // An icon without a picture counts as an empty slot, so no Sprite is made around nothing.
    if (!worn || !worn->ShopVariables.ItemIcon.Picture) return nullptr;
    return std::make_shared<Sprite>(worn->ShopVariables.ItemIcon);
}

}  // namespace Game::Shop
