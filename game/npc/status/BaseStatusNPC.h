#pragma once

#include "game/character/damage/HitEntity.h"
#include "game/core/pools/IInitable.h"
#include "game/core/timing/SlowUpdateProc.h"

namespace Engine {
struct Contact;
}

namespace Game::Enemy {

class BaseNPC;
class SpecificNPCLinks;

/// The health of an NPC, beside its shell: hits become alarms, a hard knock from a car or a heavy object knocks it
/// down, a dead NPC drops loot and goes back to its pool, and one that fled far enough calms down.
class BaseStatusNPC : public HitEntity, public IInitable {
public:
    static constexpr float AlarmShoutRange = 20;  ///< Metres around a hit NPC that hear of it.
    static constexpr float OnBackCollisionRelativeForceCouter = 2;
    static constexpr float OnBigDynamicCollisionForceCounter = 3;
    static constexpr float OnCollisionKnockingTreshold = 10;  ///< Impact, m/s along the normal, that knocks down.
    static constexpr float MinVelocityToFall = 8;             ///< m/s of own flight that starts the calm-down.
    static constexpr float CheckSpeedTime = 2;
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    Ref<Enemy::BaseNPC> BaseNPC;  ///< The shell on the same object.
    bool canDropEnergy = false;
    bool isTransformer = false;

    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(const Ref<HitEntity>& disturber);
    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;
    virtual void DropPickup();

    Ref<SpecificNPCLinks> NpcLinks() const;

protected:
    BaseStatusNPC() = default;
    BaseStatusNPC(const BaseStatusNPC&) = default;

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnPhysicsStep(); }
    void OnContactEnter(const Contact& collision) override;
    virtual void OnCollisionSpecific(const Contact& collision);

private:
    void VelocityCheck();

    SlowUpdateProc slowUpdateProc;
    Vec3 lastPosition;
    float checkSpeedTimer = 0;  ///< Seconds before the speed is first judged.
    float maxDistanceFromPlayerToSwitchDefaultState = 50;
    float timerSwitchStat = 0;
    bool countDown = false;  ///< Fled fast; calms down once the enemy is far.
};

}  // namespace Game::Enemy
