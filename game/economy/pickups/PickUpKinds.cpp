/*
 * Gives the pick-ups their effects: an override of TakePickUp acts on the player and then calls
 * the base version, which reports to the PickUpManager and gives the object back to its pool.
 * PickUp::PickUpThing starts it after letting the button go. An override that returns before the
 * base call leaves the thing in the world, where it is offered again while the player's sensor
 * stays inside.
 */
#include "game/economy/pickups/PickUpKinds.h"

#include "engine/core/EnumNames.h"
#include "engine/math/Random.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/sound/PointSoundManager.h"
#include "game/economy/collections/CollectionPickUpsManager.h"
#include "game/economy/items/GameItemKinds.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/economy/profile/PlayerInfoManager.h"
#include "game/economy/shop/ShopManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/controller/WeaponController.h"

namespace Game::PickUps {

using GlobalComponent::InGameLogManager;
using GlobalComponent::MessageType;

namespace {

Player* ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->Player.Get() : nullptr;
}

void AddAmmo(Weapons::AmmoTypes type) {
    if (const Ref<Weapons::AmmoManager> reserves = Weapons::AmmoManager::Instance()) reserves->AddAmmo(type);
}

void Announce(MessageType type, std::string_view text) {
    InGameLogManager::Instance().RegisterNewMessage(type, text);
}

}  // namespace

void MoneyPickup::TakePickUp() {
    // The upper bound of Range is exclusive, hence the + 1: with 80 and 120 it draws from 80 up to
    // and including 120.
    const int amount = Random().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    Announce(MessageType::Money, std::to_string(amount));
    Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, amount, true);
    PickUp::TakePickUp();
}

// At full health the pack stays where it is.
void HealthPickup::TakePickUp() {
    Player* player = ThePlayer();
    if (!player || player->Health.Current >= player->Health.Max) return;
    // The size is the index, so it must be a real one: Random is -1, which becomes a huge index
    // and makes at throw.
    const float share = healthPacksValue.at(static_cast<std::size_t>(HealthPackType));
    Announce(MessageType::HealthPack, std::to_string(static_cast<int>(share * 100)));
    // The points are cut to a whole number: a small pack, 0.2, with a maximum health of 128 gives
    // 25.6, so 25 are added.
    player->AddHealth(static_cast<float>(static_cast<int>(share * player->Health.Max)));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Announce(MessageType::Enegry, std::to_string(static_cast<int>(enegryCountInPickUp)));
    // Fullness is not checked here, so the pack is used up even when stamina has no room.
    if (Player* player = ThePlayer()) player->stats.stamina.Change(enegryCountInPickUp);
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AddAmmo(BulletType);
    Announce(MessageType::Bullets, NameOf(BulletType));
    PickUp::TakePickUp();
}

void WeaponPickup::TakePickUp() {
    const Ref<Items::ItemsManager> items = Items::ItemsManager::Instance();
    if (items) WeaponItem = items->GetItem(GameItemWeaponId).As<Items::GameItemWeapon>();
    const Ref<Shop::ShopManager> shop = Shop::ShopManager::Instance();
    // Without a weapon item or a shop nothing is given, yet the pick-up is still taken.
    if (WeaponItem && shop) {
        if (!Shop::ShopManager::BoughtAlredy(*WeaponItem)) shop->Give(*WeaponItem, false);
        const Ref<const Weapons::Weapon> weapon =
            WeaponItem->Weapon ? WeaponItem->Weapon->Find<Weapons::Weapon>() : nullptr;
        if (weapon) AddAmmo(weapon->AmmoType);
        shop->Equip(*WeaponItem, true);
        Announce(MessageType::Item, WeaponItem->ShopVariables.Name);
        const PickUpManager& manager = PickUpManager::Instance();
        const Ref<PointSoundManager> sounds = manager.WeaponItemPickupSound ? PointSoundManager::Instance() : nullptr;
        if (sounds) sounds->PlaySoundAtPoint(GetTransform().Position(), manager.WeaponItemPickupSound, 1);
        // Must come before the base call, which pools or destroys the object.
        GlobalComponent::CollectionPickUpsManager::Instance().ElementWasTaken(GetObject());
    }
    PickUp::TakePickUp();
}

// Being enabled is the trigger, so switching the component off and on adds another stack; with no
// current gun nothing is added.
void PlayerPickupWeapon::OnEnable() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players || !players->Player || !players->WeaponController) return;
    const Ref<Weapons::Weapon> current = players->WeaponController->currentWeapon;
    if (current) AddAmmo(current->AmmoType);
}

}  // namespace Game::PickUps
