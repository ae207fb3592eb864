#pragma once

#include "game/economy/shop/dialogs/ShopDialogPanel.h"

namespace Game::Shop {

/// A dialog that only shows what the player wears in each skin slot: no slot takes a tap or lights up.
class SkinDialogPanel final : public ShopDialogPanel {
public:
    bool CheckAvailable(DialogSlotHelper& /*slot*/, Items::GameItem* /*item*/) override { return false; }
    /// The picture of the item worn in the button's skin slot; none when the slot is empty.
    std::shared_ptr<const Sprite> GetImage(DialogSlotHelper& slot) override;
};

}  // namespace Game::Shop
