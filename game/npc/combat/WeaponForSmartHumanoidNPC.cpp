/*
 * Lends the weapons of a pooled set to a weapon controller and takes them back. Init resets the
 * gun reserves, hangs the placeholders on the hands and appends the weapons to the controller's
 * list. DeInit undoes the last two steps, while the recorded weapons and reserves stay for the
 * next Init.
 */
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"

#include "game/npc/combat/SmartHumanoidWeaponController.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Enemy {

void WeaponForSmartHumanoidNPC::RecordOrRestoreAmmo() {
    // An empty list marks the first use. Each weapon adds one reserve entry, so the indexes match
    // when restoring: a gun with 90 and a bat give {90, 0}.
    if (weaponsInCase.empty()) {
        weaponsInCase = FindAllInChildren<Weapons::Weapon>(Inactive::Include);
        for (const Ref<Weapons::Weapon>& weapon : weaponsInCase) {
            const Ref<Weapons::RangedWeapon> gun = weapon.As<Weapons::RangedWeapon>();
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            weapon->GetObject().SetActive(false);
        }
        return;
    }
    for (std::size_t i = 0; i < weaponsInCase.size(); ++i) {
        if (const Ref<Weapons::RangedWeapon> gun = weaponsInCase[i].As<Weapons::RangedWeapon>()) {
            gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
        }
    }
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& controlledNPC, SmartHumanoidWeaponController& parentWeaponController) {
    // Must precede the moves below, because the search covers this object's children and would
    // miss weapons under a placeholder already hanging from a hand.
    RecordOrRestoreAmmo();
    const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks;
    if (links && links->RightHand && RightHandWeaponPlaceholder) {
        RightHandWeaponPlaceholder->GetTransform().SetParent(links->RightHand, Keep::LocalPose);
    }
    if (links && links->LeftHand && LeftHandWeaponPlaceholder) {
        LeftHandWeaponPlaceholder->GetTransform().SetParent(links->LeftHand, Keep::LocalPose);
    }
    currentWeaponController = parentWeaponController;
    for (const Ref<Weapons::Weapon>& weapon : weaponsInCase) parentWeaponController.Weapons.push_back(weapon);
}

void WeaponForSmartHumanoidNPC::DeInit() {
    // Empties the whole list, including the model's own weapons that the controller added itself.
    if (currentWeaponController) currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    for (const Ref<SceneObject>& placeholder : {RightHandWeaponPlaceholder, LeftHandWeaponPlaceholder}) {
        if (placeholder) placeholder->GetTransform().SetParent(GetTransform(), Keep::LocalPose);
    }
}

}  // namespace Game::Enemy
