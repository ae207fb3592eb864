#pragma once

#include <memory>

#include "engine/canvas/Sprite.h"
#include "game/Game.h"
#include "game/economy/items/SkinSlot.h"

namespace Engine {
class CanvasButton;
class Image;
class Label;
}  // namespace Engine

namespace Game::Shop {
class ShopDialogPanel;
}

namespace Game {

/// A slot's button in one of the shop's slot dialogs: it shows the slot as available, unavailable or highlighted,
/// with the picture of what the slot holds, and hands a tap to its dialog.
class DialogSlotHelper : public Component {
public:
    Ref<Shop::ShopDialogPanel> DialogPanel;
    bool BuyFirst = false;  ///< A tap buys the slot instead of putting the item into it.
    int SlotIndex = 0;
    Ref<CanvasButton> Button;  ///< Found on the same object when not set.
    Ref<Image> ButtonIcon;     ///< Found on the same object when not set.
    Ref<Image> ItemIcon;       ///< What the slot holds (weapon dialogs only).
    std::shared_ptr<const Sprite> EmptySlotIcon;
    Color AvailavleColor = Colors::White;
    Color NotAvailavleColor{1, 1, 1, 0.35f};
    Color HighlightedColor{1, 0.66f, 0.25f, 1};
    bool isWeapons = false;  ///< Shows `ItemIcon`.

    virtual void UpdateSlot(bool available, std::shared_ptr<const Sprite> sprite, bool highlighted);
    void OnClick();
    /// A button's target that videos for gems will use; there is nothing to show yet.
    void FreeGemsRewardedVideo() {}

protected:
    DialogSlotHelper() = default;
    DialogSlotHelper(const DialogSlotHelper&) = default;

    void OnCreate() override;

private:
    /// The button and its picture, looked for on the object whenever still missing, so that a button added after
    /// this component is found, and taps on it bound, the first time it is needed.
    CanvasButton* TheButton();
    Image* TheButtonIcon();

    bool clickBound = false;
};

namespace Weapons {
struct WeaponSlot;
}

/// A slot of the player's weapon set.
class DialogWeaponSlotHelper final : public DialogSlotHelper {
public:
    /// Slot `SlotIndex` of the player's weapon set; none without a player or past the set's end.
    Weapons::WeaponSlot* RelatedSlot() const;
};

/// An active or a passive slot of the player's superpowers. It shows no picture of its own.
class DialogSuperpowerSlotHelper final : public DialogSlotHelper {
public:
    bool Active = false;

    void UpdateSlot(bool available, std::shared_ptr<const Sprite> sprite, bool highlighted) override;
    /// Its slots show no item, so there is nothing to check.
    void CheckItem() {}
};

/// A slot of the gems dialog: a stack of gems with its price, or the free gems that a video gives.
class DialogBuyGemsSlotHelper final : public DialogSlotHelper {
public:
    Ref<Label> ValueText, PriceText;  ///< Filled on the template.
    bool ForFree = false;             ///< The free-gems slot.
};

/// A skin slot of the player's body, showing what is worn there.
class DialogSkinSlotHelper final : public DialogSlotHelper {
public:
    Items::SkinSlot SlotType = Items::SkinSlot::Head;
};

}  // namespace Game
