#include "game/weapons/ammo/JointAmmoContainer.h"

#include "game/economy/items/GameItemAmmo.h"
#include "game/economy/shop/ShopManager.h"

namespace Game::Weapons {

void JointAmmoContainer::SaveAmmo() const {
    if (GameItemAmmo) Shop::ShopManager::SetBIValue(GameItemAmmo->ID, GetAmmoCount());
}

void JointAmmoContainer::UpdateAmmo() {
    if (GameItemAmmo) ammoCount = Shop::ShopManager::GetBIValue(GameItemAmmo->ID, false);
}

}  // namespace Game::Weapons
