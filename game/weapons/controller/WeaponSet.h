#pragma once

#include <vector>

#include "game/Game.h"
#include "game/weapons/model/WeaponKinds.h"

namespace Game::Weapons {

class Weapon;

/// One place of the player's loadout: its kind, the weapon template it holds and the copy of it in the hand.
struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::Universal;
    Ref<const SceneObject> WeaponPrefab;  ///< None while the slot is empty.
    Ref<Weapon> WeaponInstance;           ///< The pooled copy placed in the slot.
    Ref<Transform> Placeholder;           ///< Where the copy hangs: in the character's hand.
    int BuyToUnlock = 0;                  ///< The shop item that opens the slot; 0 for a slot always open.
    int ItemId = 0;                       ///< The item that put the weapon in the slot; 0 for none.

    /// Open, or unlocked by buying its item.
    bool Available() const;
};

/// The player's slots, laid out by the scene: the fists sit in a slot of kind `None`, and slot 1 takes melee weapons.
struct WeaponSet {
    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< Slots may not be changed.

    int SlotCount() const { return static_cast<int>(Slots.size()); }
    bool HasSlot(int index) const { return index >= 0 && index < SlotCount(); }
    /// The slot's template; none for an index out of range.
    Ref<const SceneObject> WeaponInSlot(int index) const;
    bool SlotIsEmpty(int index) const { return !WeaponInSlot(index); }
    /// -1 when no slot is of that kind.
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// The first open, empty slot of that kind or of any kind; -1 when none.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

}  // namespace Game::Weapons
