#pragma once

#include "game/economy/shop/dialogs/ShopDialogPanel.h"

namespace Game::Shop {

/// The dialog that offers gems. Its only action here is the free gems, which the help offers give for a video; the
/// slot greys at once, whatever the offer's outcome, until the dialog is updated again.
class BuyGemsDialogPanel final : public ShopDialogPanel {
public:
    /// Only its own gem slots are available.
    bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) override;
    std::shared_ptr<const Sprite> GetImage(DialogSlotHelper& /*slot*/) override { return nullptr; }
    void ProceedSlot(DialogSlotHelper& slot) override;
    /// The answer to the free-gems offer; the gems themselves come with the help.
    void Refresh(bool /*earned*/) {}
};

}  // namespace Game::Shop
