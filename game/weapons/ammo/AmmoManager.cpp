/*
 * Gathers the ammunition containers among its children into one list, then looks reserves up in it
 * by kind, adds stacks and makes containers that are missing. Lookups and additions pass through
 * Init first, so they work whichever of them is called first. The counts live in the containers;
 * AddAmmo also stores the new total in the shop's table and redraws the ammo text.
 */
#include "game/weapons/ammo/AmmoManager.h"

#include "engine/core/EnumNames.h"
#include "game/character/player/PlayerManager.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game::Weapons {

Ref<AmmoManager> AmmoManager::Instance() {
    if (!instance) instance = FindInScene<AmmoManager>();
    return instance;
}

// The flag is set before the loop, so a lookup made while a container reads its count does not
// start a second pass. Inactive children are gathered too.
void AmmoManager::Init() {
    if (inited) return;
    inited = true;
    for (const Ref<JointAmmoContainer>& container : FindAllInChildren<JointAmmoContainer>(Inactive::Include)) {
        ammoContainers.push_back(container);
        container->UpdateAmmo();
    }
}

Ref<JointAmmoContainer> AmmoManager::GetContainer(AmmoTypes type) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container && container->GameItemAmmo && container->GameItemAmmo->AmmoType == type) return container;
    }
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    if (type == AmmoTypes::None) return;
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) {
        // With 30 in reserve, 10 loaded in the gun that draws on it and a stack of 20, the reserve
        // becomes 50 and SaveAmmo stores 60.
        container->SetAmmoCount(container->AmmoCount() + container->GameItemAmmo->ShopVariables.PerStackAmount);
        container->SaveAmmo();
    }
    RefreshAmmoText(type);
}

void AmmoManager::CreateContainer(Items::GameItemAmmo& item) {
    Init();
    // GetContainer returns the first match, so it would never reach a second container of the same
    // kind.
    if (GetContainer(item.AmmoType)) return;
    SceneObject& holder = GetObject().AddChild(Engine::NameOf(item.AmmoType));
    JointAmmoContainer& container = holder.Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    container.ammoCount = item.ShopVariables.PerStackAmount;
    ammoContainers.push_back(container);
}

void AmmoManager::AddContainer(Items::GameItemAmmo& item) {
    Init();
    for (const Ref<JointAmmoContainer>& container : ammoContainers) {
        if (container && container->GameItemAmmo && container->GameItemAmmo->ID == item.ID) {
            container->ammoCount += item.ShopVariables.PerStackAmount;
            return;
        }
    }
    CreateContainer(item);
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) container->UpdateAmmo();
}

void AmmoManager::RefreshAmmoText(AmmoTypes type) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<WeaponController> holder = players ? players->WeaponController : nullptr;
    const Ref<RangedWeapon> gun = holder ? holder->CurrentWeapon().As<RangedWeapon>() : nullptr;
    // Picking up rounds for another gun leaves the text of the one in hand alone.
    if (gun && gun->AmmoType == type) holder->UpdateAmmoText(*gun);
}

}  // namespace Game::Weapons
