#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "game/weapons/model/Weapon.h"

namespace Engine {
class Label;
}

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// The weapons a humanoid carries, one of them current. An attack is recorded as pending and carried out when the
/// body's animation reaches its strike.
class WeaponController final : public Component {
public:
    /// A pending attack: at nobody in particular, at a victim, or along a direction.
    using PendingAttack = std::variant<std::monostate, Ref<HitEntity>, Vec3>;

    std::vector<Ref<Weapon>> Weapons;  ///< The slots; the first holds the fists.
    bool LockedWeaponSet = false;      ///< The slots may not be switched.
    Ref<Weapon> currentWeapon;
    Ref<Label> AmmoText;  ///< The player's ammunition count on the game screen.
    bool OwnerIsPlayer = false;

    void Initialization();

    void Attack() { Record(std::monostate()); }
    void Attack(const Ref<HitEntity>& victim) { Record(victim); }
    void Attack(Vec3 direction) { Record(direction); }
    /// The attack that waits for the animation, if any.
    const std::optional<PendingAttack>& Pending() const { return pending; }
    /// One attack with the current weapon, for the animation's strike.
    void AttackWithWeapon();

    /// Makes the fists current.
    void ActivateFists();
    /// Makes the first weapon of that archetype current (for guns, only one with ammunition); false when there is
    /// at most one weapon or none fits.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void Aim() {}
    void Hold() {}
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon == &weapon; }
    /// Finishes the reload of an empty gun at once.
    void CheckReloadOnWakeUp();
    void HideWeapon() { ShowCurrent(false); }
    void ShowWeapon() { ShowCurrent(true); }
    void UpdatePlayerStats() {}
    /// Shows the gun's ammunition count, for the player's holder.
    void UpdateAmmoText(const RangedWeapon& gun);

private:
    void Record(PendingAttack attack);
    void MakeCurrent(const Ref<Weapon>& weapon);
    void ShowCurrent(bool shown);

    std::optional<PendingAttack> pending;
};

}  // namespace Game::Weapons
