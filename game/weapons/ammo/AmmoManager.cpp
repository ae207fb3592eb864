#include "game/weapons/ammo/AmmoManager.h"

#include "engine/core/EnumNames.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/shop/ShopManager.h"

namespace Game::Weapons {

AmmoTypes JointAmmoContainer::AmmoType() const {
    return GameItemAmmo ? GameItemAmmo->AmmoType : AmmoTypes::None;
}

int JointAmmoContainer::PerStackAmount() const {
    return GameItemAmmo ? GameItemAmmo->ShopVariables.PerStackAmount : 0;
}

void JointAmmoContainer::SaveAmmo() const {
    if (GameItemAmmo) Shop::ShopManager::SetBIValue(GameItemAmmo->ID, GetAmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    if (GameItemAmmo) ammoCount = Shop::ShopManager::GetBIValue(GameItemAmmo->ID, false);
}

AmmoManager& AmmoManager::Instance() {
    if (!instance) instance = FindInScene<AmmoManager>();
    if (!instance) SceneObject::Create("AmmoManager").Add<AmmoManager>();
    return *instance;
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
        if (container && container->AmmoType() == type) return container;
    }
    return nullptr;
}

void AmmoManager::AddAmmo(AmmoTypes type) {
    if (type == AmmoTypes::None) return;
    const Ref<JointAmmoContainer> container = GetContainer(type);
    if (!container) return;
    container->SetAmmoCount(container->GetAmmoCount() + container->PerStackAmount());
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
