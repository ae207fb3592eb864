/*
 * Draws a shop dialog's slot buttons and passes their taps to the dialog panel, to buy or to fill
 * the slot. The button and its picture are looked up on first use, by OnCreate or by UpdateSlot,
 * whichever comes first.
 */
#include "game/weapons/slots/DialogSlotHelper.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/shop/dialogs/ShopDialogPanel.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game {

void DialogSlotHelper::OnCreate() {
    TheButton();
    TheButtonIcon();
}

CanvasButton* DialogSlotHelper::TheButton() {
    if (!Button) Button = Find<CanvasButton>();
    // The flag keeps repeated calls from binding the tap twice, which would run OnClick twice per
    // tap.
    if (Button && !clickBound) {
        Button->Clicked.Add(this, &DialogSlotHelper::OnClick);
        clickBound = true;
    }
    return Button.Get();
}

Image* DialogSlotHelper::TheButtonIcon() {
    if (!ButtonIcon) ButtonIcon = Find<Image>();
    return ButtonIcon.Get();
}

void DialogSlotHelper::OnClick() {
    if (!DialogPanel) return;
    if (BuyFirst) {
        DialogPanel->BuySlot(*this);
    } else {
        DialogPanel->ProceedSlot(*this);
    }
}

void DialogSlotHelper::UpdateSlot(bool available, std::shared_ptr<const Sprite> sprite, bool highlighted) {
    if (CanvasButton* button = TheButton()) button->SetInteractable(available);
    // Highlighting wins over availability in colour only: a highlighted slot that is unavailable
    // still ignores taps.
    if (Image* icon = TheButtonIcon())
        icon->SetColor(highlighted ? HighlightedColor : available ? AvailavleColor : NotAvailavleColor);
    if (!isWeapons || !ItemIcon) return;
    // Must come before the move below, which empties `sprite`; a null sprite hides the icon.
    ItemIcon->GetObject().SetActive(sprite != nullptr);
    ItemIcon->Sprite = std::move(sprite);
}

void DialogSuperpowerSlotHelper::UpdateSlot(bool available, std::shared_ptr<const Sprite> /*sprite*/,
                                            bool highlighted) {
    DialogSlotHelper::UpdateSlot(available, nullptr, highlighted);
}

Weapons::WeaponSlot* DialogWeaponSlotHelper::RelatedSlot() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    Weapons::WeaponController* holder = players ? players->WeaponController.Get() : nullptr;
    if (!holder || !holder->WeaponSet.HasSlot(SlotIndex)) return nullptr;
    // Points into the player's own set, so changes made through it reach the real slot.
    return &holder->WeaponSet.Slots[SlotIndex];
}

}  // namespace Game
