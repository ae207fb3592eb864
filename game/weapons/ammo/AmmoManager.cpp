#include "game/weapons/ammo/AmmoManager.h"

#include "engine/core/EnumNames.h"
#include "game/economy/items/GameItemAmmo.h"
#include "game/weapons/ammo/JointAmmoContainer.h"

namespace Game::Weapons {

Ref<AmmoManager> AmmoManager::Instance() {
    if (!instance) instance = FindInScene<AmmoManager>();
    return instance;
}

void AmmoManager::Init() {
    if (inited) return;
    inited = true;
    for (const Ref<JointAmmoContainer>& container : FindAllInChildren<JointAmmoContainer>(Inactive::Include)) {
        if (std::ranges::find(ammoContainers, container) != ammoContainers.end()) continue;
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
    const Ref<JointAmmoContainer> container = GetContainer(type);
    if (!container) return;
    container->SetAmmoCount(container->AmmoCount() + container->GameItemAmmo->ShopVariables.PerStackAmount);
    container->SaveAmmo();
}

void AmmoManager::CreateContainer(Items::GameItemAmmo& item) {
    if (GetContainer(item.AmmoType)) return;
    SceneObject& holder = GetObject().AddChild(NameOf(item.AmmoType));
    JointAmmoContainer& container = holder.Add<JointAmmoContainer>();
    container.GameItemAmmo = item;
    container.ammoCount = item.ShopVariables.PerStackAmount;
    ammoContainers.emplace_back(container);
}

void AmmoManager::UpdateAmmo(AmmoTypes type) {
    if (const Ref<JointAmmoContainer> container = GetContainer(type)) container->UpdateAmmo();
}

}  // namespace Game::Weapons
