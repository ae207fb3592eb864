/*
 * Matches ability buttons to the power being placed and equips it through StuffManager. The
 * button's Active flag chooses between the player's active and passive lists, and SlotIndex is the
 * position in the chosen one.
 */
#include "game/economy/shop/dialogs/SuperPowerDialogPanel.h"

#include "game/character/abilities/PlayerAbilityManager.h"
#include "game/economy/items/GameItemAbilities.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Game::Shop {

using Character::Superpowers::PlayerAbilityManager;

// A null item fails the cast, so no slot is available until the dialog has a power.
bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) {
    const auto* button = dynamic_cast<const DialogSuperpowerSlotHelper*>(&slot);
    const auto* ability = dynamic_cast<const Items::GameItemAbility*>(item);
    return button && ability && button->Active == ability->IsActive;
}

std::shared_ptr<const Sprite> SuperPowerDialogPanel::GetImage(DialogSlotHelper& slot) {
    const auto* button = dynamic_cast<const DialogSuperpowerSlotHelper*>(&slot);
    if (!button || slot.SlotIndex < 0) return nullptr;
    const std::span<PlayerAbilityManager::Slot> slots =
        button->Active ? std::span<PlayerAbilityManager::Slot>(PlayerAbilityManager::ActiveAbilities())
                       : std::span<PlayerAbilityManager::Slot>(PlayerAbilityManager::PasiveAbilities());
    // Buttons may outnumber the slots: with three slots, indices 0 to 2 are read and 3 gives no
    // picture. An empty slot gives none either.
    if (slot.SlotIndex >= static_cast<int>(slots.size()) || !slots[slot.SlotIndex]) return nullptr;
    const Items::ShopVariables& shown = slots[slot.SlotIndex]->ShopVariables;
    return shown.ItemIcon.Picture ? std::make_shared<Sprite>(shown.ItemIcon) : nullptr;
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    if (auto* ability = currItem ? dynamic_cast<Items::GameItemAbility*>(&*currItem) : nullptr) {
        Items::StuffManager::Instance().EquipAbility(*ability, slot.SlotIndex);
    }
    // The shop's buttons are refreshed after equipping, so they are worked out from the new
    // loadout.
    if (const Ref<ShopManager> shop = ShopManager::Instance()) shop->UpdateInfo();
    Deinit();
}

}  // namespace Game::Shop
