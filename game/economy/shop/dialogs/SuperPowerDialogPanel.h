#pragma once

#include "game/economy/shop/dialogs/ShopDialogPanel.h"

namespace Game::Shop {

/// The dialog that puts a bought power into one of the player's active or passive slots, whichever kind it is.
class SuperPowerDialogPanel final : public ShopDialogPanel {
public:
    /// Equips the dialog's power into the slot, refreshes the shop and closes.
    void ProceedSlot(DialogSlotHelper& slot) override;
    /// Slots of the power's own kind, active or passive.
    bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) override;
    /// The picture of the power now in the slot.
    std::shared_ptr<const Sprite> GetImage(DialogSlotHelper& slot) override;
};

}  // namespace Game::Shop
