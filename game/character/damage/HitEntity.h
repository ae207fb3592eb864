#pragma once

#include "game/character/damage/DamageType.h"
#include "game/character/damage/Defence.h"
#include "game/character/damage/HitEffectType.h"
#include "game/character/stats/CharacterStat.h"
#include "game/npc/factions/Faction.h"
#include "game/weapons/WeaponNameList.h"

namespace Engine {
class Collider;
class RigidBody;
struct Contact;
}  // namespace Engine

namespace Game {

/// Everything that can be hurt or killed. All damage enters through `OnHit` and every death through `OnDie`.
class HitEntity : public Component {
public:
    Factions::Faction Faction = Factions::Faction::NoneFaction;
    Ref<Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< Hits are recorded, but health never drops.

    // The latest hit on a living entity.
    Vec3 LastHitVector;
    float LastDamage = 0;  ///< After defence.
    Ref<HitEntity> LastHitOwner;
    DamageType LastDamageType = DamageType::Instant;

    bool IsInWater = false;  ///< Kept up to date by subclasses.
    CharacterStat Health{"Health", 100, 0};
    bool Dead = false;
    Shop::WeaponNameList KilledByAbillity = Shop::WeaponNameList::None;  ///< The power that dealt the killing blow.
    Game::Defence Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;  ///< Local space: where NPC weapons aim, relative to the entity's position.
    bool IsDebug = false;

    /// After health was lowered, with whoever dealt the hit (none for falls and drowning).
    Signal<Ref<HitEntity>> OnHitEvent;
    Signal<> DiedEvent;
    Signal<> ResurrectedEvent;
    /// After health was lowered, with the damage that got through the defence.
    Signal<float, Ref<HitEntity>> DamageEvent;

    bool IsDead() const { return Dead; }
    /// `NpcShootVectorOffset` turned into world space.
    Vec3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(Vec3 local) { NpcShootVectorOffset = local; }
    /// Whether a hit of this much would kill, before defence.
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }

    /// Brings the entity to life with its health set up, and registers it.
    virtual void Initialization(bool setUpHealth = true);
    virtual void Drowning(float waterHeight, float drowningDamageCounter = 1);
    virtual void Resurrect();
    virtual void Die();
    virtual void Die(const Ref<HitEntity>& lastHitOwner);
    /// `defenceReduction` is the attacker's armour piercing; subclasses alone read `isAlertOther`.
    virtual void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                       float defenceReduction = 0, bool isAlertOther = true);
    virtual void SpecifficEffect(Vec3 hitPos);
    /// Heals a living, hurt entity. Always answers false.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller();
    virtual void OnDie(DamageType damageType = DamageType::Energy);

    /// The blow of a body that would be inside this one by the end of the coming physics step, dealt now as the
    /// contact it is about to make: what the solver finds of a fast body is already deep, and it shoves rather than
    /// strikes. Whatever the blow did, that body's next touches within a moment are the same blow.
    void StrikeAhead(const Contact& blow);

protected:
    HitEntity() = default;
    HitEntity(const HitEntity&) = default;

    void OnCreate() override;
    void OnContactEnter(const Contact& /*collision*/) override {}
    /// This contact is with the body whose blow was dealt ahead of it.
    bool StruckAheadBy(const Contact& contact) const;

private:
    static constexpr float StrikeAheadMemory = 0.5f;  ///< Seconds.

    Ref<RigidBody> struckAheadBy;
    float struckAheadAt = -1e9f;  ///< Game time.
};

}  // namespace Game
