/*
 * Answers loadout queries by walking `Slots` in order, so the scene's layout decides which of
 * several matching slots wins. The pointers handed out point into the vector and go stale once it
 * grows or is rebuilt.
 */
#include "game/weapons/controller/WeaponSet.h"

#include "game/economy/shop/ShopManager.h"

namespace Game::Weapons {

bool WeaponSlot::Available() const {
    return BuyToUnlock == 0 || Shop::ShopManager::GetBIValue(BuyToUnlock, 0) > 0;
}

Ref<const SceneObject> WeaponSet::WeaponInSlot(int index) const {
    return HasSlot(index) ? Slots[index].WeaponPrefab : nullptr;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    for (int i = 0; i < SlotCount(); ++i) {
        if (Slots[i].WeaponSlotType == type) return i;
    }
    return -1;
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return index < 0 ? nullptr : &Slots[index];
}

// Matches the exact kind only and ignores whether the slot is unlocked, unlike the index version
// below.
WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    for (WeaponSlot& slot : Slots) {
        if (slot.WeaponSlotType == type && !slot.WeaponPrefab) return &slot;
    }
    return nullptr;
}

int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    for (int i = 0; i < SlotCount(); ++i) {
        const WeaponSlot& slot = Slots[i];
        // A universal slot competes on equal terms: empty at index 0, it wins over an exact match
        // at 2.
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        if (fits && slot.Available() && !slot.WeaponPrefab) return i;
    }
    return -1;
}

}  // namespace Game::Weapons
