/*
 * Puts the dialog's weapon into a slot of the weapon set, or sells a slot that is still locked.
 * CheckAvailable compares the button's related slot with the weapon's target slot and also writes
 * BuyFirst on the button, which GetImage reads. Picking a slot equips through StuffManager and
 * closes the dialog, while buying one goes through a yes/no question to ShopManager::Buy and then
 * refreshes the dialog.
 */
#include "game/economy/shop/dialogs/WeaponDialogPanel.h"

#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/loadout/StuffManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/ui/panels/UniversalYesNoPanel.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/model/Weapon.h"
#include "game/weapons/slots/DialogSlotHelper.h"

namespace Game::Shop {
namespace {

// A BuyToUnlock of 0 means the slot needs no purchase. Null is also the answer without an items
// manager, and callers then treat the slot as having nothing to buy.
Ref<Items::GameItem> UnlockItemOf(const Weapons::WeaponSlot& slot) {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    return slot.BuyToUnlock && items ? items->GetItem(slot.BuyToUnlock) : nullptr;
}

}  // namespace

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& slot, Items::GameItem* item) {
    auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    const auto* weaponItem = dynamic_cast<const Items::GameItemWeapon*>(item);
    Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    if (!related || !weaponItem) return false;
    const Ref<Items::GameItem> unlock = UnlockItemOf(*related);
    // Set apart from the return value: a locked slot of the right kind still answers true, with
    // BuyFirst telling that it must be bought.
    button->BuyFirst = unlock && !ShopManager::BoughtAlredy(*unlock);
    const Ref<const Weapons::Weapon> weapon =
        weaponItem->Weapon ? weaponItem->Weapon->Find<Weapons::Weapon>() : nullptr;
    // Without a Weapon component the target slot is unknown, so only a universal slot can still
    // take the item.
    if (weapon && related->WeaponSlotType == Weapons::WeaponController::GetTargetSlot(*weapon)) return true;
    return related->WeaponSlotType == Weapons::WeaponSlotTypes::Universal;
}

std::shared_ptr<const Sprite> WeaponDialogPanel::GetImage(DialogSlotHelper& slot) {
    if (slot.BuyFirst) {
        const Ref<ShopManager> shop = ShopManager::Instance();
        return shop ? shop->ShopIcons.LockedSlotSprite : nullptr;
    }
    auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    if (!related || !related->WeaponPrefab) return nullptr;
    const Ref<const Weapons::Weapon> weapon = related->WeaponPrefab->Find<Weapons::Weapon>();
    return weapon ? weapon->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& slot) {
    if (auto* weapon = currItem ? dynamic_cast<Items::GameItemWeapon*>(&*currItem) : nullptr) {
        Items::StuffManager::Instance().EquipWeapon(*weapon, slot.SlotIndex, false);
    }
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& slot) {
    auto* button = dynamic_cast<DialogWeaponSlotHelper*>(&slot);
    Weapons::WeaponSlot* related = button ? button->RelatedSlot() : nullptr;
    // No extra action is needed here, since the answer to the question refreshes the dialog
    // itself.
    if (const Ref<Items::GameItem> unlock = related ? UnlockItemOf(*related) : nullptr) BuyWeaponSlot(*unlock, nullptr);
}

// Yes closes the question before it buys, so that a second tap on it cannot pay twice.
void WeaponDialogPanel::BuyWeaponSlot(Items::GameItem& weaponSlot, std::function<void()> additionalAction) {
    const Ref<UI::UniversalYesNoPanel> dialog = UI::UniversalYesNoPanel::Instance();
    if (!dialog) return;
    const bool affordable =
        ShopManager::ItemAvailableForBuy(weaponSlot) && ShopManager::EnoughMoneyToBuyItem(weaponSlot);
    const std::string message = "Do you realy want to buy " + weaponSlot.ShopVariables.Name + " for " +
                                std::to_string(weaponSlot.ShopVariables.price) + " gems?";
    // The answer comes later, so the lambda keeps its own refs and tests them again before use
    // instead of holding the weaponSlot reference.
    const Ref<Items::GameItem> item = weaponSlot;
    dialog->DisplayOffer(
        "Buy slot?", message,
        [dialog, item, additionalAction] {
            if (dialog) dialog->HidePanel();
            const Ref<ShopManager> shop = ShopManager::Instance();
            if (!shop || !item) return;
            shop->Buy(*item);
            shop->UpdateDialogPanel(nullptr);
            if (additionalAction) additionalAction();
        },
        nullptr, !affordable, false);
}

}  // namespace Game::Shop
