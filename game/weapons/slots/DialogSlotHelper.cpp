#include "game/weapons/slots/DialogSlotHelper.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/Image.h"
#include "game/economy/shop/dialogs/ShopDialogPanel.h"

namespace Game {

void DialogSlotHelper::OnCreate() {
    if (!Button) Button = Find<CanvasButton>();
    if (!ButtonIcon) ButtonIcon = Find<Image>();
    if (Button) Button->Clicked.Add(this, &DialogSlotHelper::OnClick);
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
    if (Button) Button->SetInteractable(available);
    if (ButtonIcon)
        ButtonIcon->SetColor(highlighted ? HighlightedColor : available ? AvailavleColor : NotAvailavleColor);
    if (!isWeapons || !ItemIcon) return;
    ItemIcon->GetObject().SetActive(sprite != nullptr);
    ItemIcon->Sprite = std::move(sprite);
}

}  // namespace Game
