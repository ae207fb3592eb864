#pragma once

#include <memory>

#include "game/Game.h"

namespace Engine {
class CanvasButton;
class Image;
class Label;
class Sprite;
}  // namespace Engine

namespace Game::Weapons {

struct WeaponSlot;

/// A slot's button on the choose-weapon panel: it shows the slot's weapon and takes it in hand. An empty slot shows
/// its empty icon and cannot be pressed; a locked one shows the lock and offers the video that opens it.
class UIWeaponHelper final : public Component {
public:
    int RelatedSlotIndex = 0;  ///< Into the player's weapon set.
    Ref<CanvasButton> Button;  ///< Found on the same object when not set.
    Ref<Image> ButtonIcon;     ///< Found on the same object when not set.
    Ref<Image> WeaponIcon;
    std::shared_ptr<const Sprite> EmptySlotIcon;  ///< A locked slot shows the shop's locked-slot icon instead.
    Ref<SceneObject> WaterMark;                   ///< Over an empty slot.
    Ref<Label> AdTxt;                             ///< Says a video opens a locked slot.

    /// The slot in the player's weapon set; none when the index is out of range or there is no player.
    WeaponSlot* RelatedSlot() const;
    /// The slot asks for an item that has not been bought.
    bool SlotIsLocked() const;

    void UpdateImage();
    void OnClick();

private:
    void OnFirstFrame() override;
    void OnEnable() override { UpdateImage(); }
    /// The button and its picture, looked up on the object when first needed.
    CanvasButton* TheButton();
    Image* TheButtonIcon();
    void Unlock();
};

}  // namespace Game::Weapons
