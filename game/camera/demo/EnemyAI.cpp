/*
 * Runs the chase, attack and death of the sample enemies. OnFrame settles the state, calls the
 * subclass's UpdateAnimState to turn it into animation and speed, and then lets Chase act and
 * choose the next state, which therefore shows one frame later. The agent supplies the route,
 * while Chase moves the body itself at agentSpeed. Once Dead is set, OnFrame only times the
 * corpse's removal.
 */
#include "game/camera/demo/EnemyAI.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "game/camera/demo/ZombieSample.h"
#include "game/core/camera/Math.h"
#include "game/npc/registry/EntityManager.h"

namespace Game {

namespace {

constexpr float SpeedApproach = 5;  ///< Per second, of the pace towards its target.
constexpr float AttackTurn = 10;    ///< Per second, of the turn towards the player while attacking.
constexpr float HitHeight = 0.5f;   ///< Metres above the ground at which its blows land.

}  // namespace

void EnemyAI::OnFirstFrame() {
    Initialization(true);
    agent = Find<NavAgent>();
    animState = AnimationState::Idle;
    player = EntityManager::Instance().Player();
    velocityFilter = InputFilter{10, 1};
}

Vec3 EnemyAI::Smoothed(Vec3 direction) {
    velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 value = velocityFilter.GetValue();
    const Vec3 flat(value.x, 0, value.y);
    // A zero vector has no direction to normalise, so it is returned as it is and callers must
    // allow for it.
    return LengthSquared(flat) > 0 ? Normalized(flat) : flat;
}

float EnemyAI::ApproachTargetSpeed() {
    // Closes a share of the gap each frame: 10 percent at 0.02 s. From 0.2 s upwards the clamp
    // lands exactly on the target speed instead of passing it.
    currentSpeed = Lerp(currentSpeed, targetSpeed, Clamp01(Time::Delta() * SpeedApproach));
    return currentSpeed;
}

void EnemyAI::OnFrame() {
    if (Dead) {
        deadTimeout += Time::Delta();
        // Both conditions must hold: an old corpse stays while the count is within CorpsesKept.
        // The decrement pairs with the increment in OnDie.
        if (deadTimeout > CorpseTime && corpseCounter > CorpsesKept) {
            --corpseCounter;
            Destroy(GetObject());
            deadTimeout = -1e9f;  // destroyed at the end of the frame; counted once
        }
        return;
    }
    if (!player) player = EntityManager::Instance().Player();
    // Without a living player the state update still runs, so that the idle state can stop the
    // agent. Only the chase is skipped.
    if (!player || player->IsDead()) animState = AnimationState::Idle;
    UpdateAnimState();
    if (!player || player->IsDead()) return;
    Chase(*player);
}

void EnemyAI::Chase(HitEntity& target) {
    Transform& body = GetTransform();
    const Vec3 position = body.Position();
    const Vec3 goal = target.GetTransform().Position();
    if (Distance(position, goal) < AttackDistance) {
        animState = AnimationState::Attack;
        if (agent && agent->IsEnabled()) agent->SetStopped(true);
        // Counts down only within attack range and is not reset on leaving it, so a player who
        // steps out and back meets the rest of the same pause.
        attackTimer -= Time::Delta();
        if (attackTimer < 0) {
            // The blow depends on range and timer alone, with no test of facing or contact. The
            // hit point lies ahead of the body.
            target.OnHit(DamageType::Bullet, this, HitDamage, position + body.Forward() + Axis::Up * HitHeight, Vec3(0),
                         0, true);
            attackTimer = AttackTimeout;
        }
        return;
    }
    if (!agent || !agent->IsEnabled()) return;
    // The idle and attack states stop the agent, so it has to be released before it can follow a
    // route again.
    agent->SetStopped(false);
    agent->SetDestination(goal);
    // Being idle here lasts only until a path exists, since the destination is set again in each
    // frame of the chase.
    if (!agent->HasPath()) {
        animState = AnimationState::Idle;
        return;
    }
    animState = Aggresive ? AnimationState::Run : AnimationState::Walk;
    // Heads for the agent's steering target rather than the player, so the body follows the route
    // round obstacles.
    const Vec3 direction = Smoothed(Math::VectorXZ(agent->SteeringTarget() - position));
    body.SetPosition(position + direction * agentSpeed * Time::Delta());
    if (direction != Vec3(0)) body.SetForward(direction);
}

// Turns the body only during an attack, because Chase sets the facing itself while walking. A
// player directly above or below gives no flat direction, and the rotation is then left alone.
void EnemyAI::OnPhysicsStep() {
    if (Dead || animState != AnimationState::Attack || !player) return;
    Transform& body = GetTransform();
    const Vec3 towards = Math::VectorXZ(player->GetTransform().Position() - body.Position());
    if (towards == Vec3(0)) return;
    body.SetRotation(Slerp(body.Rotation(), LookRotation(towards), Clamp01(Time::Delta() * AttackTurn)));
}

void EnemyAI::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                    float defenceReduction, bool /*isAlertOther*/) {
    // Nothing here clears the flag again, so after its first hit the enemy chases in the Run state
    // instead of Walk.
    Aggresive = true;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
}

void EnemyAI::OnDie(DamageType damageType) {
    if (Dead) return;
    HitEntity::OnDie(damageType);
    animState = AnimationState::Dead;
    // Called directly because OnFrame returns early for the dead and would not pass the Dead state
    // on. It must also come before the agent is disabled, as the subclasses stop the agent only
    // while it is enabled.
    UpdateAnimState();
    if (const Ref<Collider> collider = Find<Collider>()) collider->SetEnabled(false);
    if (agent) agent->SetEnabled(false);
    ++corpseCounter;
    deadTimeout = 0;
}

// ---- The worm

void CaveWorm::OnFirstFrame() {
    EnemyAI::OnFirstFrame();
    animator = FindInChildren<Animator>();
}

void CaveWorm::UpdateAnimState() {
    // A clip starts when the state changes; asked again, it plays on.
    const auto play = [this](const std::string& clip) {
        if (!animator || playing == clip) return;
        // Clears triggers still pending from earlier states, which could otherwise start an
        // outdated clip after this one.
        for (const std::string* other : {&ClipIdle, &ClipMove, &ClipAttack, &ClipDead}) animator->ResetTrigger(*other);
        animator->SetTrigger(clip);
        playing = clip;
    };
    const auto stop = [this] {
        if (agent && agent->IsEnabled()) agent->SetStopped(true);
    };
    switch (animState) {
        case AnimationState::Idle:
            play(ClipIdle);
            stop();
            targetSpeed = 0;
            break;
        case AnimationState::Walk:
            play(ClipMove);
            targetSpeed = 2;
            break;
        case AnimationState::Attack:
            play(ClipAttack);
            targetSpeed = 0.5f;
            break;
        case AnimationState::Dead:
            play(ClipDead);
            stop();
            targetSpeed = 0.5f;
            break;
        case AnimationState::Run: break;
    }
    agentSpeed = ApproachTargetSpeed();
    if (agent) agent->Speed = agentSpeed;
}

void CaveWorm::OnDie(DamageType damageType) {
    // The base method has the same guard, but this one also keeps a repeated call from counting
    // the worm twice in the HUD.
    if (Dead) return;
    EnemyAI::OnDie(damageType);
    if (const Ref<ZombieHUD> hud = ZombieHUD::Instance()) hud->WormKilled();
}

// ---- The zombie

void Zombie::OnFirstFrame() {
    EnemyAI::OnFirstFrame();
    if (!animator) animator = FindInChildren<Animator>();
    // Chase sets the position itself, and root motion from the clips would add a second movement.
    if (animator) animator->AppliesRootMotion = false;
    injured = Random().Chance(0.5f);
}

void Zombie::UpdateAnimState() {
    switch (animState) {
        case AnimationState::Idle:
            if (agent && agent->IsEnabled()) agent->SetStopped(true);
            targetSpeed = 0;
            break;
        case AnimationState::Walk:
        case AnimationState::Attack: targetSpeed = 0.5f; break;
        case AnimationState::Run: targetSpeed = 1; break;
        case AnimationState::Dead:
            if (agent && agent->IsEnabled()) agent->SetStopped(true);
            currentSpeed = 0;
            break;
    }
    const float s = ApproachTargetSpeed();
    // Maps the animation speed to metres a second: the walk target of 0.5 gives 1, and the run
    // target of 1 gives 0.5 * 7 + 0.5 = 4. The animator receives the unmapped value.
    agentSpeed = s <= 0.5f ? s * 2 : (s - 0.5f) * 7 + 0.5f;
    if (agent) agent->Speed = agentSpeed;
    if (animator) {
        animator->SetFloat("Speed", s);
        animator->SetBool("Injured", injured);
    }
}

void Zombie::OnDie(DamageType damageType) {
    // Tested before the base call, so that each zombie is counted once in the HUD.
    if (Dead) return;
    EnemyAI::OnDie(damageType);
    if (const Ref<ZombieHUD> hud = ZombieHUD::Instance()) hud->ZombieKilled();
    if (animator) animator->SetBool("Die", true);
}

}  // namespace Game
