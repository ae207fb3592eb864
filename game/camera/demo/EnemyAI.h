#pragma once

#include <string>

#include "game/Game.h"
#include "game/camera/input/InputFilter.h"
#include "game/character/damage/HitEntity.h"

namespace Engine {
class NavAgent;
class Animator;
}  // namespace Engine

namespace Game {

/// The base of the zombie sample's enemies: it walks or runs over the navigation mesh to the player, hits him every
/// `AttackTimeout` seconds within `AttackDistance`, turns aggressive when hit, and lies dead for a while before the
/// oldest corpses are cleared.
class EnemyAI : public HitEntity {
public:
    enum class AnimationState { Idle = 0, Walk = 1, Run = 2, Attack = 3, Dead = 4 };

    static constexpr float CorpseTime = 5;  ///< Seconds a corpse lies at least.
    static constexpr int CorpsesKept = 10;  ///< Corpses are cleared only while more than this many lie about.
    static constexpr float HitDamage = 10;

    float AttackDistance = 2;  ///< Metres.
    float AttackTimeout = 1;   ///< Seconds between hits.
    bool Aggresive = false;    ///< Runs rather than walks.

    /// Corpses lying in the scene.
    static int CorpseCount() { return corpseCounter; }
    AnimationState State() const { return animState; }
    /// Metres a second the agent walks at now.
    float AgentSpeed() const { return agentSpeed; }

    void OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0, bool isAlertOther = true) override;
    void OnDie(DamageType damageType = DamageType::Energy) override;

protected:
    EnemyAI() = default;
    EnemyAI(const EnemyAI&) = default;

    /// Sets the animation and the pace of the state; the base does nothing.
    virtual void UpdateAnimState() {}
    /// Brings `targetSpeed` nearer at five times the frame time, and answers it.
    float ApproachTargetSpeed();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    Ref<Engine::NavAgent> agent;
    Ref<HitEntity> player;  ///< The target.
    float attackTimer = 0;
    float targetSpeed = 0;
    float currentSpeed = 0;
    float deadTimeout = 0;
    float agentSpeed = 0;
    AnimationState animState = AnimationState::Idle;

private:
    void Chase(HitEntity& target);
    Vec3 Smoothed(Vec3 direction);

    InputFilter velocityFilter{10, 1};
    static inline int corpseCounter = 0;
};

/// A worm of the caves, animated by four clips, which are states of its animator's graph.
class CaveWorm final : public EnemyAI {
public:
    std::string ClipIdle = "Idle", ClipMove = "Move", ClipAttack = "Attack", ClipDead = "Dead";

    void OnDie(DamageType damageType = DamageType::Energy) override;

private:
    void OnFirstFrame() override;
    void UpdateAnimState() override;

    Ref<Engine::Animator> animator;
    std::string playing;  ///< The clip asked for last.
};

/// A zombie, half of them limping, animated by its animator's "Speed", "Injured" and "Die" parameters.
class Zombie final : public EnemyAI {
public:
    Ref<Engine::Animator> animator;
    bool injured = false;

    void OnDie(DamageType damageType = DamageType::Energy) override;

private:
    void OnFirstFrame() override;
    void UpdateAnimState() override;
};

}  // namespace Game
