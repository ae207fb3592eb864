/*
 * Gives each kind of item its own answer to whether it matches given parameters, and to some kinds
 * their setup or a limit on buying. Matching checks the number of parameters first and then
 * unpacks them by exact type, so a caller must pass the type that the kind expects.
 */
#include "game/economy/items/GameItemKinds.h"

#include <algorithm>

#include "game/economy/profile/PlayerInfoManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Items {

namespace {

/// The first parameter as a `T`; a parameter of another type is a programming error.
template <class T>
T First(std::span<const std::any> parametrs) {
    // The list must not be empty, so callers test its size first. A mismatched type throws.
    return std::any_cast<T>(parametrs.front());
}

}  // namespace

void GameItemWeapon::Init() {
    const Ref<const Weapons::Weapon> weapon = Weapon ? Weapon->Find<Weapons::Weapon>() : nullptr;
    if (!weapon) return;
    // The template's damage can raise the set maximum but not lower it: 10 set and a weapon of 25
    // give 25, unless the limit is less.
    maxDamage = std::min(std::max(maxDamage, weapon->Damage), DamageLimit);
    // Zero counts as not set. Otherwise the shorter delay wins: 0.5 set and a weapon of 0.2 give
    // 0.2.
    if (minAttackDelay == 0 || weapon->AttackDelay < minAttackDelay) minAttackDelay = weapon->AttackDelay;
}

bool GameItemWeapon::SameParametrWithOther(std::span<const std::any> parametrs) const {
    return !parametrs.empty() && First<Ref<const SceneObject>>(parametrs) == Weapon;
}

void GameItemAmmo::Init() {
    if (const Ref<Weapons::AmmoManager> reserves = Weapons::AmmoManager::Instance()) reserves->CreateContainer(*this);
}

bool GameItemAmmo::SameParametrWithOther(std::span<const std::any> parametrs) const {
    return !parametrs.empty() && First<Weapons::AmmoTypes>(parametrs) == AmmoType;
}

bool GameItemBonus::CanBeBought() const {
    using Character::PlayerInfoManager;
    switch (BonusType) {
        // A bonus of 3 is on sale at levels 0 to 2.
        case BonusTypes::VIP: return PlayerInfoManager::VipLevel() < BonusValue;
        case BonusTypes::Money:
            // Widened before adding, because 2,000,000,000 plus 500,000,000 would overflow an int.
            // Landing exactly on the maximum is allowed.
            return static_cast<long long>(PlayerInfoManager::Money()) + BonusValue <=
                   PlayerInfoManager::Instance()->GetMaxValue(Character::PlayerInfoType::Money);
        default: return true;
    }
}

bool GameItemBonus::SameParametrWithOther(std::span<const std::any> parametrs) const {
    if (parametrs.size() == 1) return First<BonusTypes>(parametrs) == BonusType;
    if (parametrs.size() == 2) {
        return First<BonusTypes>(parametrs) == BonusType && std::any_cast<int>(parametrs[1]) == BonusValue;
    }
    return false;
}

bool GameItemVehicle::SameParametrWithOther(std::span<const std::any> parametrs) const {
    return !parametrs.empty() && First<Ref<const SceneObject>>(parametrs) == VehiclePrefab;
}

bool GameItemPack::SameParametrWithOther(std::span<const std::any> parametrs) const {
    // Compares addresses, not contents: another list with the same items does not match.
    return !parametrs.empty() && First<const std::vector<Ref<GameItem>>*>(parametrs) == &PackedItems;
}

}  // namespace Game::Items
