#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

class MeleeWeapon;

/// The volume of a blow (a fist, a blade). While armed it hurts each body that enters it once per swing, never its
/// owner or a friend of the owner, and zombies on every entry.
class MeleeDamageTrigger final : public Component {
public:
    static constexpr const char* zombieTag = "zombie_NPC";

    bool DebugLog = false;
    Ref<Collider> DamageTrigger;  ///< Its own collider when not set.
    float Damage = 0;
    Ref<HitEntity> owner;
    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;  ///< The victims of the current swing.

    /// Takes the weapon and the owner that holds it now.
    void Init(MeleeWeapon& weapon);
    /// Arms or disarms; arming starts a new swing.
    void SetAttackStatus(bool status);
    bool IsArmed() const;

private:
    void OnTriggerEnter(Collider& other) override;
    bool HurtZombie(Collider& other);
};

}  // namespace Game::Weapons
