#include "game/npc/status/BaseStatusNPC.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/startup/GameManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/controllers/SmartHumanoidController.h"
#include "game/npc/registry/EntityManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Enemy {

void BaseStatusNPC::OnCreate() {
    HitEntity::OnCreate();
    slowUpdateProc = SlowUpdateProc([this] { VelocityCheck(); }, 1);
    if (!BaseNPC) BaseNPC = Find<Enemy::BaseNPC>();
    isTransformer = Find<Transformer>() != nullptr;
}

void BaseStatusNPC::OnEnable() {
    lastPosition = GetTransform().Position();
    checkSpeedTimer = 15;
}

// A pooled NPC starts clean: no killing blow of its last life, no hit and no calm-down left over.
void BaseStatusNPC::Init() {
    Initialization(true);
    KilledByAbillity = Shop::WeaponNameList::None;
    LastHitOwner = nullptr;
    LastDamage = 0;
    countDown = false;
}

Ref<SpecificNPCLinks> BaseStatusNPC::NpcLinks() const {
    return BaseNPC ? BaseNPC->SpecificNpcLinks : nullptr;
}

void BaseStatusNPC::OnStatusAlarm(const Ref<HitEntity>& disturber) {
    if (BaseNPC) BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction, bool /*isAlertOther*/) {
    if (owner) EntityManager::Instance().OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
}

// The body goes home even when the loot cannot be made; that failure still reaches the caller.
void BaseStatusNPC::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    struct GoHome {
        SceneObject& body;
        ~GoHome() { PoolManager::Instance().ReturnToPool(body); }
    } goHome{GetObject()};
    DropPickup();
}

// Loot lands a metre to the NPC's right: a health pack when the player badly needs one, otherwise money, or energy
// from a robot in a game of robots.
void BaseStatusNPC::DropPickup() {
    const Vec3 point = GetTransform().Position() + GetTransform().Right();
    PickUps::PickUpManager& pickups = PickUps::PickUpManager::Instance();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const Ref<Player> player = players ? players->Player : nullptr;
    if (player && player->Health.Current <= player->Health.Max * MinPlayerHealthProcentForHealthPack) {
        pickups.GenerateHealthPackOnPoint(point, PickUps::HealthPackType::Random);
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    const bool transformersGame = game && game->IsTransformersGame;
    if (isTransformer && transformersGame) {
        pickups.GenerateEnergyOnPoint(point);
    } else if (!transformersGame) {
        pickups.GenerateMoneyOnPoint(point);
    }
}

void BaseStatusNPC::OnContactEnter(const Contact& collision) {
    if (collision.Points.empty() || !collision.Other || Dead || StruckAheadBy(collision)) return;
    const ContactPoint& first = collision.Points.front();
    float impact = Dot(collision.RelativeVelocity, first.Normal);
    if (collision.Other->GetObject().Layer() == Layer::BigDynamic) impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(GetTransform().Forward(), Normalized(collision.RelativeVelocity)) > 0.2f) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;
    // A car that runs a man down is its driver's doing.
    const Ref<HitEntity> driver = Vehicle::VehicleStatus::DriverOf(*collision.Other);
    OnHit(DamageType::Collision, driver, std::abs(impact), first.Point, Normalized(first.Normal), 0, true);
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info(" # VelocityCheck {}", collision.Other->Name());
    // A knock that killed has laid the body down already and sent the NPC home; a second ragdoll would be a twin
    // corpse held by the NPC into its next life.
    if (Dead) return;
    OnCollisionSpecific(collision);
}

void BaseStatusNPC::OnCollisionSpecific(const Contact& /*collision*/) {}

void BaseStatusNPC::VelocityCheck() {
    const Vec3 position = GetTransform().Position();
    const float elapsed = slowUpdateProc.DeltaTime();
    const float speed = elapsed > 0 ? Length(Flat(position - lastPosition)) / elapsed : 0;
    lastPosition = position;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= elapsed;
    } else if (speed > MinVelocityToFall) {
        countDown = true;
        if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info(" _ # VelocityCheck {}", checkSpeedTimer);
    }
    if (!countDown || !BaseNPC) return;
    const Ref<SmartHumanoidController> smart = BaseNPC->CurrentController().As<SmartHumanoidController>();
    const Ref<HitEntity> enemy = smart ? smart->EnemyTarget() : nullptr;
    if (enemy && Distance(enemy->GetTransform().Position(), position) > maxDistanceFromPlayerToSwitchDefaultState) {
        BaseNPC->ChangeController(NPCControllerType::Pedestrian);
        timerSwitchStat = 0;
        countDown = false;
    }
}

}  // namespace Game::Enemy
