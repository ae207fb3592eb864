#include "game/camera/demo/AIController.h"

#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/input/InputManager.h"
#include "game/character/body/Human.h"
#include "game/character/motor/AnimationController.h"
#include "game/core/Layers.h"
#include "game/core/camera/Math.h"
#include "game/npc/registry/EntityManager.h"

namespace Game {

namespace {

constexpr float EnemyPickRadius = 2;  ///< Metres round a clicked point within which an enemy is picked.
constexpr float StickReach = 10;      ///< Metres ahead that a full stick sets the destination.
constexpr float ArrivedDistance = 1;  ///< Metres from the destination at which it stops walking.
constexpr float EnemyLookHeight = 1.6f;

}  // namespace

void AIController::OnFirstFrame() {
    if (!agent) agent = Find<NavAgent>();
    if (!motor) motor = Find<AnimationController>();
    if (!human) human = Find<Human>();
    input = &InputManager::Instance();
    Activate(true);
}

void AIController::Activate(bool on) {
    SetEnabled(on);
    if (agent) agent->SetEnabled(on);
    targetPos = GetTransform().Position();
}

void AIController::ReadInput() {
    const Input& waypoint = input->GetInput(InputType::WaypointPos);
    if (waypoint.Valid) {
        if (const Vec3* point = std::get_if<Vec3>(&waypoint.Value)) {
            enemyTarget = EntityManager::Instance().Find(*point, EnemyPickRadius, Tags::Player);
            stickMove = false;
            SetTarget(*point);
        }
        return;
    }
    const Input& move = input->GetInput(InputType::Move);
    if (input->InputPreset != InputPreset::RPG || !move.Valid) return;
    const Vec2* stick = std::get_if<Vec2>(&move.Value);
    const Ref<Camera> camera = Camera::Main();
    if (!stick || !camera) return;
    const Transform& view = camera->GetTransform();
    const Vec3 ahead = Math::VectorXZ(view.Forward()) * stick->y + view.Right() * stick->x;
    stickMove = true;
    SetTarget(GetTransform().Position() + ahead * StickReach);
}

void AIController::SetTarget(Vec3 target) {
    if (Distance(target, targetPos) <= TargetChangeTolerance) return;
    targetPos = target;
    if (agent && agent->IsEnabled()) {
        agent->SetStopped(false);
        agent->SetDestination(target);
    }
    // The top-down projector that would mark the point is not part of the kit.
}

void AIController::UpdateEnemy() {
    attackEnemy = false;
    if (!enemyTarget) return;
    if (enemyTarget->IsDead()) {
        enemyTarget = nullptr;
        if (agent && agent->IsEnabled()) agent->ResetPath();
        return;
    }
    attackEnemy = Distance(enemyTarget->GetTransform().Position(), GetTransform().Position()) < AttackDistance;
}

Vec3 AIController::Smoothed(Vec3 direction) {
    velocityFilter.AddSample({direction.x, direction.z});
    const Vec2 value = velocityFilter.GetValue();
    const Vec3 flat(value.x, 0, value.y);
    return LengthSquared(flat) > 0 ? Normalized(flat) : flat;
}

void AIController::OnFrame() {
    if (!human || !motor || !input) return;
    Transform& body = GetTransform();
    const Vec3 position = body.Position();
    if (!human->Remote() && !human->IsDead()) ReadInput();
    UpdateEnemy();

    Vec3 lookPos = position + body.Forward() + Axis::Up * TargetLookOffset;
    Vec3 moveDirection(0);
    float stickForward = 0;
    if (agent && agent->IsEnabled() && agent->HasPath()) {
        if (attackEnemy) {
            human->Attack(enemyTarget);
            agent->SetStopped(true);
            moveDirection = Smoothed(Math::VectorXZ(lookPos - position));
            lookPos = enemyTarget->GetTransform().Position() + Axis::Up * EnemyLookHeight;
        } else if (Distance(position, agent->Destination()) > ArrivedDistance) {
            moveDirection = Smoothed(Math::VectorXZ(agent->SteeringTarget() - position));
            lookPos = position + moveDirection + Axis::Up * TargetLookOffset;
            stickForward = 1;
        }
    }
    human->Aim(attackEnemy);

    const bool reset = input->GetInput(InputType::Reset, false);
    if (reset) {
        if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->ResetCameraMode();
        human->Resurrect();
    }

    AnimationController::Input record;
    record.camMove = moveDirection;
    record.inputMove = {0, stickForward, 0};
    record.lookPos = lookPos;
    record.die = human->IsDead();
    record.reset = reset;
    record.smoothAimRotation = true;
    // The motor reads the attack state in every step. Without a fight it is an empty one; during a fight it is the
    // body's own intent, so that the motor swings the weapon and the blows reach the enemy.
    record.AttackState = attackEnemy ? human->UpdateAttackState(true) : AttackState{};
    motor->Move(record);
}

}  // namespace Game
