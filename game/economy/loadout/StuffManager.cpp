#include "game/economy/loadout/StuffManager.h"

#include "engine/core/Log.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/weapons/ammo/AmmoManager.h"

namespace Game::Items {

using Character::PlayerInfoManager;

StuffManager& StuffManager::Instance() {
    if (!instance) instance = FindInScene<StuffManager>();
    if (!instance) SceneObject::Create("StuffManager").Add<StuffManager>();
    return *instance;
}

void StuffManager::Init() {
    instance = this;
}

void StuffManager::EquipItem(GameItem* item, bool /*equipOnly*/) {
    if (!item) return;
    switch (item->Type) {
        case ItemsTypes::PatronContainer: ProceedPatronContainer(*item); break;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money: ProceedBonus(*item); break;
        case ItemsTypes::Pack: ProceedPack(*item); break;
        case ItemsTypes::None: Log::Error("Unknown item type"); break;
        default: break;
    }
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool /*onBuy*/) {
    return item.Type == ItemsTypes::Clothes || item.Type == ItemsTypes::Accessory || item.Type == ItemsTypes::Vehicle;
}

void StuffManager::ProceedPatronContainer(GameItem& item) {
    const auto* ammo = dynamic_cast<GameItemAmmo*>(&item);
    if (!ammo) {
        Log::Warning("Trying to proceed unknown item as ammo.");
        return;
    }
    Weapons::AmmoManager::Instance().UpdateAmmo(ammo->AmmoType);
}

// A VIP level only ever rises, and only this way.
void StuffManager::ProceedBonus(GameItem& item) {
    const auto* bonus = dynamic_cast<GameItemBonus*>(&item);
    if (!bonus) {
        Log::Warning("Trying to proceed unknown item as bonus.");
        return;
    }
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    switch (bonus->BonusType) {
        case BonusTypes::VIP:
            if (bonus->BonusValue > PlayerInfoManager::VipLevel()) PlayerInfoManager::SetVipLevel(bonus->BonusValue);
            break;
        case BonusTypes::Money:
            profile->ChangeInfoValue(Character::PlayerInfoType::Money, bonus->BonusValue, false);
            break;
        case BonusTypes::EXP:
            profile->ChangeInfoValue(Character::PlayerInfoType::Experience, bonus->BonusValue, false);
            break;
        case BonusTypes::WeaponSlot:
        case BonusTypes::Gems: break;
    }
}

void StuffManager::ProceedPack(GameItem& item) {
    const auto* pack = dynamic_cast<GameItemPack*>(&item);
    if (!pack) {
        Log::Warning("Trying to proceed unknown item as ItemPack.");
        return;
    }
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    if (!shop) return;
    for (const Ref<GameItem>& packed : pack->PackedItems) {
        if (packed) shop->Give(*packed, false);
    }
}

}  // namespace Game::Items
