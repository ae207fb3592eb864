/*
 * Draws and handles one slot button from state that lives in the player's weapon controller and
 * the shop. The slot is looked up afresh on each use, and only the button and its icon are cached.
 * Enabling the component redraws it. A press on a locked slot starts a rewarded video, whose
 * callback goes through Unlock back to UpdateImage; a press on an open slot selects it and closes
 * the panel.
 */
#include "game/weapons/slots/UIWeaponHelper.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/monetisation/facade/Controller.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/controller/WeaponManager.h"

namespace Game::Weapons {

namespace {

// Null without a player manager, so RelatedSlot and OnClick test the result before using it.
WeaponController* TheHolder() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->WeaponController.Get() : nullptr;
}

std::shared_ptr<const Sprite> LockedSprite() {
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    return shop ? shop->ShopIcons.LockedSlotSprite : nullptr;
}

}  // namespace

// Only fills the two cached references early. UpdateImage does not depend on this having run,
// since TheButton does its own lookup.
void UIWeaponHelper::OnFirstFrame() {
    TheButton();
    TheButtonIcon();
}

CanvasButton* UIWeaponHelper::TheButton() {
    if (!Button) Button = Find<CanvasButton>();
    return Button.Get();
}

Image* UIWeaponHelper::TheButtonIcon() {
    if (!ButtonIcon) ButtonIcon = Find<Image>();
    return ButtonIcon.Get();
}

// HasSlot must pass before Slots is indexed. The pointer leads into the controller's own set, so
// fetch it again instead of keeping it.
WeaponSlot* UIWeaponHelper::RelatedSlot() const {
    WeaponController* holder = TheHolder();
    if (!holder || !holder->WeaponSet.HasSlot(RelatedSlotIndex)) return nullptr;
    return &holder->WeaponSet.Slots[RelatedSlotIndex];
}

// A BuyToUnlock of 0 means that nothing has to be bought. A missing slot counts as not locked, so
// UpdateImage gives it the empty icon and a dead button.
bool UIWeaponHelper::SlotIsLocked() const {
    const WeaponSlot* slot = RelatedSlot();
    return slot && slot->BuyToUnlock != 0 && !Shop::ShopManager::BoughtAlredy(slot->BuyToUnlock);
}

void UIWeaponHelper::UpdateImage() {
    const WeaponSlot* slot = RelatedSlot();
    CanvasButton* button = TheButton();
    // The body's own fists sit in their slot without a template.
    if (!slot || (!slot->WeaponPrefab && !slot->WeaponInstance)) {
        // The button follows the lock here: a locked slot has to stay pressable, because the press
        // is what starts the video.
        const bool locked = SlotIsLocked();
        if (button) button->SetInteractable(locked);
        if (WeaponIcon) WeaponIcon->Sprite = locked ? LockedSprite() : EmptySlotIcon;
        if (AdTxt) AdTxt->GetObject().SetActive(locked);
        if (WaterMark) WaterMark->SetActive(true);
        return;
    }
    if (button) button->SetInteractable(true);
    // The template wins when a slot has both a template and an instance.
    const Ref<const Weapon> weapon =
        slot->WeaponPrefab ? slot->WeaponPrefab->Find<Weapon>() : Ref<const Weapon>(slot->WeaponInstance);
    if (WeaponIcon) WeaponIcon->Sprite = weapon ? weapon->image : nullptr;
    if (WaterMark) WaterMark->SetActive(false);
    if (AdTxt) AdTxt->GetObject().SetActive(false);
}

void UIWeaponHelper::OnClick() {
    if (SlotIsLocked()) {
        // The callback captures a bare this, so a tracked reference to the component is handed
        // over with it. Without a reward nothing changes and the slot stays locked.
        Ads::Controller::RewardedVideo({Ref<Tracked>(this), [this](bool earned) {
                                            if (earned) Unlock();
                                        }});
        return;
    }
    if (WeaponController* holder = TheHolder()) holder->ChooseSlot(RelatedSlotIndex);
    if (const Ref<WeaponManager> weapons = WeaponManager::Instance()) weapons->CloseWeaponPanel();
}

// The item is given before UpdateImage runs, because the redraw asks the shop again whether it has
// been bought. If the slot, the item or the shop is missing, nothing is given.
void UIWeaponHelper::Unlock() {
    const WeaponSlot* slot = RelatedSlot();
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    const Ref<Items::GameItem> item = slot && items ? items->GetItem(slot->BuyToUnlock) : nullptr;
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (item && shop) {
        shop->Give(*item, true);
        shop->UpdateDialogPanel(nullptr);  // an open slot dialog shows the slot open too
    }
    UpdateImage();
    if (AdTxt) AdTxt->GetObject().SetActive(false);
}

}  // namespace Game::Weapons
