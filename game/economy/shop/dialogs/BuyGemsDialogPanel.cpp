/*
 * Serves the gem dialog: a button's type alone makes it available, and picking a free one starts
 * the FreeGems offer and redraws that button.
 */
#include "game/economy/shop/dialogs/BuyGemsDialogPanel.h"

#include "game/economy/items/GameItem.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Game::Shop {

using GlobalComponent::HelpfulAds::HelpfullAdsManager;
using GlobalComponent::HelpfulAds::HelpfullAdsType;

bool BuyGemsDialogPanel::CheckAvailable(DialogSlotHelper& slot, Items::GameItem* /*item*/) {
    return dynamic_cast<DialogBuyGemsSlotHelper*>(&slot) != nullptr;
}

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    const auto* gems = dynamic_cast<DialogBuyGemsSlotHelper*>(&slot);
    if (!gems || !gems->ForFree) return;
    if (const Ref<HelpfullAdsManager> help = HelpfullAdsManager::Instance()) {
        help->OfferAssistance(HelpfullAdsType::FreeGems,
                              {Ref<Tracked>(this), [this](bool earned) { Refresh(earned); }});
    }
    // False is passed outright, because CheckAvailable would still answer true for this button. A
    // slot that is not ForFree returned earlier and is not redrawn.
    slot.UpdateSlot(false, GetImage(slot), CheckHighlighted(slot, currItem.Get()));
}

}  // namespace Game::Shop
