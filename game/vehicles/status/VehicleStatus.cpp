/*
 * Turns damage to a vehicle into smoke, fire and finally a wreck with an explosion. OnHit lets the
 * base class take the damage, then picks the smoke for the health left; the critical state starts
 * a fire, which strikes through OnHit again until the vehicle is dead or repaired. OnDieAction
 * kills the driver, swaps the vehicle for a pooled wreck and blast, and gives the pooled parts
 * back. The wreck's DestroyedCar throws its wheels off and refits them before it returns to the
 * pool. Health, burned and the smoke state must be reset together before the vehicle is used
 * again.
 */
#include "game/vehicles/status/VehicleStatus.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/vehicles/DrivableVehicle.h"
#include "game/vehicles/controllers/VehicleController.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "game/weapons/effects/HitEffects.h"
#include "game/weapons/explosions/Explosion.h"

namespace Game::Vehicle {

namespace {

constexpr float BurnPeriod = 1;  ///< Seconds between the fire's blows.

bool IsPlayer(const Ref<HitEntity>& entity) {
    return entity && entity->Faction == Factions::Faction::Player;
}

}  // namespace

// Looked up on first use and cached. IsPlayersVehicle reads the cached field directly, which is
// why OnHit calls this first.
Ref<DrivableVehicle> VehicleStatus::RootVehicle() {
    if (!rootDrivableVehicle) rootDrivableVehicle = FindInParents<DrivableVehicle>();
    return rootDrivableVehicle;
}

void VehicleStatus::OnFirstFrame() {
    Initialization(false);
}

void VehicleStatus::OnEnable() {
    if (!rootObject && RootVehicle()) rootObject = &rootDrivableVehicle->GetObject();
    // Only a vehicle taken from a pool has a return to prepare for.
    const Ref<PoolManager> pools = rootObject ? PoolManager::Find() : nullptr;
    if (!pools) return;
    const Ref<VehicleStatus> self = this;
    pools->AddBeforeReturnEvent(rootObject, [self](SceneObject&) {
        if (self) self->OnRootReturned();
    });
}

// Whatever happened to it, a vehicle comes out of its pool whole.
void VehicleStatus::OnRootReturned() {
    Dead = false;
    burned = false;
    Health.Setup();
    EntityManager::Instance().Register(*this);
    // Comes after Health.Setup because the smoke is chosen from the current health.
    UpdateSmokeState();
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) UpdateSmokeState();
    Dead = false;
    if (!MainCollider) MainCollider = Find<Collider>();
}

float VehicleStatus::HealthProcent() const {
    if (Health.Max <= 0) return 0;
    // Rounded to tenths, so that small changes in health don't alter the share: 47 of 200 gives
    // 2.35, rounds to 2 and answers 0.2.
    return std::nearbyint(Health.Current * 10 / Health.Max) / 10;
}

bool VehicleStatus::IsPlayersVehicle() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->inVehicle && rootDrivableVehicle &&
           interactions->LastDrivableVehicle == rootDrivableVehicle;
}

void VehicleStatus::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction, bool /*isAlertOther*/) {
    RootVehicle();
    const bool players = IsPlayersVehicle();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, true);
    // A vehicle that died of this hit is gone; its smoke went with it.
    if (Dead || !GetObject().IsActive()) return;
    if (players) {
        const Ref<PlayerManager> players = PlayerManager::Instance();
        // While a transformer player is in his own vehicle, a hit costs health but brings neither
        // new smoke nor fire.
        if (players && players->Player && players->Player->IsTransformer) return;
    }
    UpdateSmokeState();
    // The fire's own blows pass here too; IgniteCar turns them away once burned is set.
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    // The player's own vehicle never turns anybody against him.
    if (!players && IsPlayer(owner)) WorsenRelations();
}

void VehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (const Ref<Weapons::SparksHitEffect> sparks = Weapons::SparksHitEffect::Instance()) sparks->Emit(hitPos);
}

void VehicleStatus::OnDie(DamageType /*damageType*/) {
    OnDieAction(false);
}

Ref<HitEntity> VehicleStatus::GetVehicleDriver() {
    return RootVehicle() ? rootDrivableVehicle->CurrentDriver : nullptr;
}

// Finds the driver from any collider of a vehicle by way of its root; answers none if the part has
// no vehicle, the vehicle no status, or the seat no driver.
Ref<HitEntity> VehicleStatus::DriverOf(const Collider& part) {
    const Ref<DrivableVehicle> vehicle = part.FindInParents<DrivableVehicle>();
    const Ref<VehicleStatus> health = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    return health ? health->GetVehicleDriver() : nullptr;
}

Ref<const SceneObject> VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    for (const Smoke& smoke : CarSmokes) {
        if (smoke.SmokeState == state) return smoke.SmokeParticle;
    }
    return nullptr;
}

// The first rate strictly below the share wins, so SmokeRates must run from the highest share to
// the lowest. With rates at 0.6 and 0.3, for example, a share of 0.5 passes over the first and
// takes the second. When no rate lies below the share, the state stays as it was.
VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float share) const {
    for (const SmokeRate& rate : SmokeRates) {
        if (rate.Share < share) return rate.State;
    }
    return currentSmokeState;
}

void VehicleStatus::UpdateSmokeState() {
    // Without a smoke point the state isn't recalculated either, and OnHit's test for fire keeps
    // seeing the old one.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // An unchanged state leaves the running smoke alone instead of restarting it at each hit.
    if (state == currentSmokeState) return;
    // Stored before the effect is looked up, so that a state with no smoke of its own still
    // counts, for instance when OnHit tests for Critical.
    currentSmokeState = state;
    PoolManager& pools = PoolManager::Instance();
    if (currentSmoke) {
        for (const Ref<ParticleSystem>& particles : currentSmokeParticleSystems) {
            if (particles) particles->Stop();
        }
        pools.ReturnToPool(currentSmoke);
    }
    currentSmoke = nullptr;
    currentSmokeParticleSystems.clear();
    const Ref<const SceneObject> effect = GetCurrentSmoke(state);
    if (!effect) return;
    SceneObject& smoke = pools.GetFromPool(*effect);
    smoke.GetTransform().SetParent(&SmokePoint->GetTransform(), Keep::LocalPose);
    // The pooled effect may carry a pose of its own; zeroing it puts the smoke exactly on the
    // point.
    smoke.GetTransform().SetLocalPose(Vec3(0), NoRotation);
    currentSmoke = smoke;
    currentSmokeParticleSystems = smoke.FindAllInChildren<ParticleSystem>();
    for (const Ref<ParticleSystem>& particles : currentSmokeParticleSystems) particles->Play(false);
}

void VehicleStatus::IgniteCar() {
    if (!GetObject().IsActive() || burned) return;
    // Set before the routine starts, because its blows come back through OnHit and would otherwise
    // light a second fire.
    burned = true;
    if (rootObject) {
        if (const Ref<VehicleController> controller = rootObject->FindInChildren<VehicleController>()) {
            controller->DisableEngine();
        }
    }
    burning = StartRoutine(Burning());
}

// The first blow falls at once and the next ones a BurnPeriod apart. They have no owner, so a fire
// never worsens relations with the player, whoever lit it.
Routine VehicleStatus::Burning() {
    while (!Dead) {
        const Transform& self = GetTransform();
        OnHit(DamageType::Instant, nullptr, BurnDamage, self.Position(), self.Up(), 0, true);
        co_await Seconds(BurnPeriod);
    }
}

// Any repair puts the fire out and restarts the engine, however small the amount. As burned is
// cleared too, another hit in the critical state can light it again.
void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    if (!burned) return;
    if (rootObject) {
        if (const Ref<VehicleController> controller = rootObject->FindInChildren<VehicleController>()) {
            controller->EnableEngine();
        }
    }
    // Ends Burning, the one routine this component starts; without this the blows would go on
    // after the repair.
    StopRoutines();
    burned = false;
}

void VehicleStatus::WorsenRelations() {
    const Ref<HitEntity> driver = GetVehicleDriver();
    if (driver && Factions::FactionsManager::Exists()) Factions::FactionsManager::Instance().PlayerAttackHuman(*driver);
}

void VehicleStatus::SetCameraIgnoreCollision() {
    // Each marker added is remembered, so that RemoveCameraIgnoreCollision destroys these and no
    // others.
    ignoreCollisionsInstance.push_back(GetObject().Add<IgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders) {
        if (collider) ignoreCollisionsInstance.push_back(collider->GetObject().Add<IgnoreCollision>());
    }
    if (!rootObject) return;
    const Ref<VehicleStatus> self = this;
    PoolManager::Instance().AddBeforeReturnEvent(rootObject, [self](SceneObject&) {
        if (self) self->RemoveCameraIgnoreCollision();
    });
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<IgnoreCollision>& marker : ignoreCollisionsInstance) {
        if (marker) Destroy(marker);
    }
    ignoreCollisionsInstance.clear();
}

// Brings back a vehicle placed in the scene after ReappearDelay. Health, Dead and burned are reset
// before the root is shown, so it never appears as a dead or burning one.
void VehicleStatus::EnableParentRoot() {
    Initialization(true);
    burned = false;
    if (rootObject) rootObject->SetActive(true);
}

void VehicleStatus::OnDieAction(bool notDie) {
    // The Dead test keeps a second deadly blow from producing another wreck and explosion.
    if (notDie || Dead) return;
    RootVehicle();
    if (rootDrivableVehicle && rootDrivableVehicle->CurrentDriver) {
        const Ref<HitEntity> driver = rootDrivableVehicle->CurrentDriver;
        // The driver inherits the vehicle's last attacker before he dies, so that his death is put
        // down to the same one.
        driver->LastHitOwner = LastHitOwner;
        if (IsPlayer(LastHitOwner) && Factions::FactionsManager::Exists())
            Factions::FactionsManager::Instance().CommitedACrime();
        driver->Die(LastHitOwner);
    }
    HitEntity::OnDie(DamageType::Energy);
    // The wreck and the blast come from pools; without them the vehicle dies where it stands.
    if (!DestroyReplace || !Explosion || !rootObject || !PoolManager::Find()) return;
    const Transform& root = rootObject->GetTransform();
    rootObject->SetActive(false);
    // A vehicle of a pool comes back through its pool, whole; only one placed in the scene waits to stand again.
    if (!PoolManager::Instance().PrefabOf(rootObject))
        CallAfter("EnableParentRoot", ReappearDelay, [this] { EnableParentRoot(); });
    // The order matters: the blast is given the wreck made here, and both read the root's pose, so
    // the root goes back to its pool last.
    ThrowWreck(root);
    SetOffExplosion(root);
    DeInitOnExplosion();
}

void VehicleStatus::ThrowWreck(const Transform& root) {
    SceneObject& wreck =
        PoolManager::Instance().GetFromPool(*DestroyReplace, root.Position() + DestroyOffset, root.Rotation());
    if (const Ref<RigidBody> body = wreck.Find<RigidBody>()) {
        body->AddForce(Axis::Up * DeadVelocity);
        body->AddForce(LastHitVector * LastDamage);
        // Called once for each axis, so the wreck tumbles about all three with separate strengths
        // between minus and plus DeadVelocity.
        const auto spin = [] { return Random().Range(-DeadVelocity, DeadVelocity); };
        body->AddTorque(Vec3(spin(), spin(), spin()));
    }
    destroyedObject = wreck;
    if (const Ref<DestroyedCar> shell = wreck.Find<DestroyedCar>()) {
        // A shell with loose wheels returns itself, because they have to be refitted first; a
        // plain wreck is left to the pool's own delay.
        shell->Init();
        shell->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        PoolManager::Instance().ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
}

void VehicleStatus::SetOffExplosion(const Transform& root) {
    Weapons::Explosion& blast =
        PoolManager::Instance().GetFromPool(*Explosion->Find<Weapons::Explosion>(), root.Position(), NoRotation);
    blast.Init(LastHitOwner, {destroyedObject, Ref<SceneObject>(&GetObject())});
}

// Needs a valid rootObject, which OnDieAction has checked. The car body and the smoke are pooled
// objects of their own and are returned before the root, so that they don't go into the pool as
// its children.
void VehicleStatus::DeInitOnExplosion() {
    PoolManager& pools = PoolManager::Instance();
    if (rootDrivableVehicle) {
        rootDrivableVehicle->GetOut();
        rootDrivableVehicle->DeInit();
    }
    if (const Ref<CarSpecific> body = rootObject->FindInChildren<CarSpecific>(Inactive::Include)) {
        pools.ReturnToPool(body->GetObject());
    }
    if (currentSmoke) pools.ReturnToPool(currentSmoke);
    currentSmoke = nullptr;
    currentSmokeParticleSystems.clear();
    // The player must be detached before the next line, or he would be put away together with the
    // vehicle.
    ThrowOutDeadRider(*rootObject);
    pools.ReturnToPool(rootObject);
}

// Whoever still sits in the exploding vehicle dies beside it, on its left.
void VehicleStatus::ThrowOutDeadRider(SceneObject& root) {
    const Ref<Player> player = root.FindInChildren<Player>(Inactive::Include);
    if (!player) return;
    const Vec3 left = -root.GetTransform().Right();
    // Keeping the world pose leaves him where he sat, so the step to the left starts from the
    // seat.
    player->GetTransform().SetParent(nullptr, Keep::WorldPose);
    player->GetTransform().SetPosition(player->GetTransform().Position() + left);
    player->Die();
    if (!player->IsTransformer) {
        if (const Ref<SceneObject> ragdoll = player->GetCurrentRagdoll()) {
            for (const Ref<RigidBody>& part : ragdoll->FindAllInChildren<RigidBody>()) {
                // A velocity change ignores mass, so light and heavy limbs get the same speed and
                // the body flies off as one.
                part->AddForce(left * CorpseVelocityPower, ForceMode::VelocityChange);
            }
        }
    }
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance()) {
        interactions->ResetGetInOutButtons();
    }
}

void DestroyedCar::Init() {
    // The wheels' places are recorded on the first use, before the push below detaches them; later
    // uses keep that record.
    if (startedTranforms.empty()) {
        for (const std::vector<Ref<RigidBody>>* side : {&LeftWheels, &RightWheels}) {
            for (const Ref<RigidBody>& wheel : *side) {
                if (!wheel) continue;
                const Transform& pose = wheel->GetTransform();
                startedTranforms.push_back(
                    {&wheel->GetObject(), pose.Parent(), pose.LocalPosition(), pose.LocalRotation()});
            }
        }
    }
    const Vec3 right = GetTransform().Right();
    const auto push = [&](const std::vector<Ref<RigidBody>>& wheels, Vec3 away) {
        for (const Ref<RigidBody>& wheel : wheels) {
            if (!wheel) continue;
            wheel->GetTransform().SetParent(nullptr, Keep::WorldPose);
            // A kinematic body doesn't answer to forces, so this has to come before the push.
            wheel->SetKinematic(false);
            wheel->AddForce(away * WheelPushStrength, ForceMode::Impulse);
        }
    };
    push(LeftWheels, -right);
    push(RightWheels, right);
}

void DestroyedCar::DeInitWithDelay(float delay) {
    StartRoutine(ReturnLater(delay));
}

Routine DestroyedCar::ReturnLater(float delay) {
    co_await Seconds(delay);
    // Detached wheels are no longer children of the shell; they're put back first, or they would
    // stay behind in the scene.
    Refit();
    PoolManager::Instance().ReturnToPool(GetObject());
}

void DestroyedCar::Refit() {
    for (const StartedTranform& wheel : startedTranforms) {
        if (!wheel.Object) continue;
        Transform& pose = wheel.Object->GetTransform();
        // A wheel whose recorded parent is gone, or that had none, is hung on the shell itself.
        pose.SetParent(wheel.Parent ? wheel.Parent.Get() : &GetTransform(), Keep::LocalPose);
        pose.SetLocalPose(wheel.LocalPosition, wheel.LocalRotation);
        // Back on the shell a wheel rides with it until the next blast throws it off.
        if (const Ref<RigidBody> body = wheel.Object->Find<RigidBody>()) {
            // Speed left from the last blast is cleared so that it can't carry over into the next
            // use.
            body->SetVelocity(Vec3(0));
            body->SetAngularVelocity(Vec3(0));
            body->SetKinematic(true);
        }
    }
}

}  // namespace Game::Vehicle
