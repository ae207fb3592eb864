#pragma once

#include <functional>

#include "game/economy/shop/dialogs/ShopDialogPanel.h"

namespace Game::Shop {

/// The dialog that puts a bought weapon into a slot of the player's weapon set: the slots of its kind and the
/// universal ones take it; a locked slot is bought for gems first.
class WeaponDialogPanel final : public ShopDialogPanel {
public:
    /// Puts the dialog's weapon into the slot, then closes.
    void ProceedSlot(DialogSlotHelper& slot) override;
    void BuySlot(DialogSlotHelper& slot) override;
    bool CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) override;
    /// The locked mark on a slot still to buy, else the weapon in the slot.
    std::shared_ptr<const Sprite> GetImage(DialogSlotHelper& slot) override;

    /// Asks whether to buy the slot's unlock item, with Yes clickable only when it can be had and paid for.
    static void BuyWeaponSlot(Items::GameItem& weaponSlot, std::function<void()> additionalAction);
};

}  // namespace Game::Shop
