#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/Game.h"
#include "game/character/damage/DamageType.h"
#include "game/weapons/WeaponNameList.h"
#include "game/weapons/ammo/AmmoTypes.h"
#include "game/weapons/model/WeaponArchetype.h"
#include "game/weapons/model/WeaponKinds.h"

namespace Engine {
class AudioSource;
class Sprite;
}  // namespace Engine

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// Anything that attacks: fists, blades, guns, launchers and powers, for the player, the NPCs and the vehicles. Its
/// holder decides when it attacks; the weapon reports back that it attacked and whom it hit, and the holder turns the
/// second report into damage.
class Weapon : public Component {
public:
    using AttackEvent = Callback<Weapon&>;
    /// The weapon, its owner, the victim, the hit point, the hit direction and the defence it pierces.
    using DamageEvent = Callback<Weapon&, const Ref<HitEntity>&, const Ref<HitEntity>&, Vec3, Vec3, float>;

    bool DebugLog = false;
    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;  ///< Decides the loadout slot.
    AmmoTypes AmmoType = AmmoTypes::None;  ///< The reserve that feeds it.
    Shop::WeaponNameList WeaponNameInList = Shop::WeaponNameList::None;
    std::string WeaponName;    ///< Display and lookup name; the object keeps its own name.
    float AttackDistance = 0;  ///< Metres; 0 or less is filled in when the weapon starts.
    float Damage = 0;          ///< A shot or a blow; 0 or less becomes 1.
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;  ///< The share of the victim's defence it pierces.
    float AttackDelay = 0;       ///< Seconds of game time between attacks; 0 or less becomes 1.
    AudioClip SoundAttack, SoundHit;
    std::shared_ptr<const Sprite> image;  ///< The icon on the game screen.
    bool Unique = false;
    std::vector<Ref<SceneObject>> WeaponObjects;  ///< The visible parts of the model.
    Vec2 AimOffset;                               ///< Screen-space offset of the aim, read by the motor's look-at.
    float lastAttackTime = -1e9f;                 ///< Game time of the latest attack.

    /// Assigned by the holder, one at a time: the weapon attacked, and a shot or blow landed.
    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    const Ref<HitEntity>& WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(const Ref<HitEntity>& owner) { weaponOwner = owner; }

    /// Finds the owner above the weapon.
    virtual void Init();
    virtual void DeInit() {}
    /// At whatever the owner aims at.
    virtual void Attack(const Ref<HitEntity>& owner) = 0;
    /// Along a direction, for NPC and vehicle guns.
    virtual void Attack(const Ref<HitEntity>& owner, Vec3 direction) = 0;
    virtual void Attack(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim) = 0;

    /// Less than `AttackDelay` of game time has passed since the latest attack.
    bool IsOnCooldown() const;
    static void PlaySound(AudioSource* source, const AudioClip& clip);
    void PlayAttackSound(AudioSource* source) const { PlaySound(source, SoundAttack); }
    /// `SoundHit` as a one-shot sound at the point.
    void PlayHitSound(Vec3 position) const;

protected:
    Weapon() = default;
    Weapon(const Weapon&) = default;

    /// Fills in the tuning that the template left out.
    void OnCreate() override;
    void RaisePerformAttack() { PerformAttackEvent(*this); }
    void RaiseInflictDamage(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction) {
        InflictDamageEvent(*this, owner, victim, hitPos, hitVector, defenceReduction);
    }
    /// The far clip of the scene's camera, for guns without a range.
    static float FarClipDistance();

private:
    Ref<HitEntity> weaponOwner;
};

}  // namespace Game::Weapons
