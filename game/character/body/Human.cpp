/*
 * Runs a humanoid's body: its attack record, damage, swimming, footsteps, and the swap of the live
 * body for a ragdoll. A hard contact, too much speed or death leads to ReplaceOnRagdoll, which
 * poses a ragdoll like the model, switches the body's object off, and then either sets a time for
 * the ragdoll's removal or gives it a component that can wake it. The field currentRagdoll ties
 * these steps together: the swap sets it, a later swap reuses it, and ClearCurrentRagdoll empties
 * it. Weapon calls are passed on to the weapon controller and have no effect without one.
 */
#include "game/character/body/Human.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CameraLink.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/ragdoll/GetUpBlend.h"
#include "game/npc/ragdoll/RagdollDrowning.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/registry/EntityManager.h"
#include "game/vehicles/status/VehicleStatus.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeapon.h"

namespace Game {

namespace {

void DebugLine(std::string_view line) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) Log::Info("{}", line);
}

EntityManager& Registry() {
    return EntityManager::Instance();
}

}  // namespace

// ---- Life cycle

void Human::OnCreate() {
    HitEntity::OnCreate();
    slowUpdateProc = SlowUpdateProc(SlowUpdateProc::SlowUpdateDelegate(this, &Human::SlowUpdate), 1);
    lastPosition = GetTransform().Position();
    // Prepares the pool from which WakeRagdollLater takes its component.
    if (RagdollWakeUper) PoolManager::Instance().InitPoolingPrefab(*RagdollWakeUper, 2);
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    // A model that is already assigned is kept. Otherwise the loop runs to its end, so with
    // several child animators the last one that is not the body's own gives the model.
    if (!rootModel) {
        const Ref<Animator> own = Find<Animator>();
        for (const Ref<Animator>& animator : FindAllInChildren<Animator>(Inactive::Include)) {
            if (animator != own) rootModel = animator->GetObject();
        }
    }
    animController = Find<AnimationController>();
    ScriptsInitialization();
    AudioInitialize();
}

void Human::ScriptsInitialization() {
    animController = Find<AnimationController>();
    weaponController = Find<Weapons::WeaponController>();
}

void Human::AudioInitialize() {
    AudioSource = Find<Engine::AudioSource>();
    if (!AudioSource) AudioSource = GetObject().Add<Engine::AudioSource>();
}

// Makes the body ready for a new life. Listeners of DiedEvent have to subscribe after this call,
// because it drops those already there.
void Human::Init() {
    Health.Setup();
    Dead = false;
    DiedEvent.Clear();
    Registry().Register(*this);
}

void Human::DeInit() {
    ClearCurrentRagdoll();
}

void Human::OnEnable() {
    // Without this, the distance between the old place and the new one would count as speed in the
    // next VelocityCheck. The timer below adds a grace period before speed can knock the body
    // down.
    lastPosition = GetTransform().Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController = Find<AnimationController>();
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnPhysicsStep();
    IsInWater = animController && animController->SurfaceSensor && animController->SurfaceSensor->InWater();
    // Zero means that no removal is pending. SetRagdollFree sets the time, and it is zeroed here
    // so that the removal happens once.
    if (DestroyRagdollTime != 0 && Time::Now() >= DestroyRagdollTime) {
        ClearCurrentRagdoll();
        DestroyRagdollTime = 0;
    }
}

Ref<RigidBody> Human::MainRigidbody() {
    if (!mainRigidbody) mainRigidbody = Find<RigidBody>();
    return mainRigidbody;
}

bool Human::IsPlayerBody() const {
    return dynamic_cast<const Player*>(this) != nullptr;
}

// ---- Bones

Ref<Transform> Human::GetHips() {
    // Looked up on first need and then kept. While there is no model the result stays null, and
    // the next call tries again.
    if (!hips && rootModel) hips = rootModel->GetTransform().FindChild(HipsPath);
    return hips;
}

Ref<Transform> Human::GetMetarig() {
    if (!metarig && rootModel) metarig = rootModel->GetTransform().FindChild("metarig");
    return metarig;
}

Ref<Transform> Human::GetHipsTransform(const SceneObject& model) {
    return model.GetTransform().FindChild(HipsPath);
}

Ref<Transform> Human::GetRagdollHips() const {
    return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr;
}

// ---- Weapons

Weapons::WeaponArchetype Human::GetWeaponType() const {
    // No controller or no weapon counts as melee. DropPickup relies on this: an answer of Ranged
    // proves that both pointers are set.
    if (!weaponController || !weaponController->currentWeapon) return Weapons::WeaponArchetype::Melee;
    return weaponController->currentWeapon->Archetype;
}

Weapons::RangedWeaponType Human::GetRangedWeaponType() const {
    const Ref<Weapons::RangedWeapon> gun =
        weaponController ? weaponController->currentWeapon.As<Weapons::RangedWeapon>() : nullptr;
    return gun ? gun->RangedWeaponType : Weapons::RangedWeaponType::None;
}

bool Human::ChangeTypeOfWeapon(Weapons::WeaponArchetype archetype) {
    return weaponController && weaponController->ActivateWeaponByType(archetype);
}

bool Human::CheckWeaponAmmoExist() const {
    const Ref<Weapons::RangedWeapon> gun =
        weaponController ? weaponController->currentWeapon.As<Weapons::RangedWeapon>() : nullptr;
    // Anything that is not a gun, even an empty hand, counts as having ammunition.
    return !gun || gun->AmmoCount() > 0;
}

void Human::Aim(bool status) {
    if (!weaponController) return;
    if (status) {
        weaponController->Aim();
    } else {
        weaponController->Hold();
    }
}

void Human::Attack() {
    if (weaponController) weaponController->Attack();
}

void Human::Attack(const Ref<HitEntity>& target) {
    if (weaponController) weaponController->Attack(target);
}

void Human::Attack(Vec3 direction) {
    if (weaponController) weaponController->Attack(direction);
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

AttackState& Human::UpdateAttackState(bool attack) {
    // The branches below fill only the fields they concern, so the defaults must come back first,
    // or a blow from the last step would still stand in the reused record.
    attackState.Aim = attackState.CanAttack = false;
    attackState.MeleeAttackState = MeleeAttackState::None;
    attackState.RangedAttackState = RangedAttackState::None;
    attackState.RangedWeaponType = Weapons::RangedWeaponType::None;
    attackState.MeleeWeaponType = Weapons::MeleeWeaponType::Hand;

    const Ref<Weapons::Weapon> weapon = weaponController ? weaponController->currentWeapon : nullptr;
    const Ref<Weapons::RangedWeapon> gun = weapon.As<Weapons::RangedWeapon>();
    // ShootinIKHandler reads this in its kinematics pass to keep the left hand on the grip or
    // release it.
    CheckGunHold = gun && gun->holdingAnim;
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;

    if (!attack) {
        if (gun) attackState.RangedAttackState = RangedAttackState::Idle;
        return attackState;
    }
    if (gun) {
        // The aiming pose is held for whatever state the gun reports, so a reloading gun stays
        // raised; CanAttack waits for Shoot.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        if (attackState.RangedAttackState == RangedAttackState::Shoot) {
            CheckGunHold = false;
            attackState.CanAttack = true;
        }
    } else if (const Ref<Weapons::MeleeWeapon> melee = weapon.As<Weapons::MeleeWeapon>()) {
        CheckGunHold = false;
        attackState.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the pose is held but CanAttack stays false, so no new blow starts.
        if (melee->IsOnCooldown()) {
            attackState.MeleeAttackState = MeleeAttackState::Idle;
            attackState.Aim = true;
        } else {
            attackState.MeleeAttackState = melee->GetMeleeAttackState();
            // Both negative values mean that there is no blow. They are named one by one because
            // PunchLeft1 is 0 and is a real blow, so a plain test for non-zero would lose it.
            const bool blow = attackState.MeleeAttackState != MeleeAttackState::None &&
                              attackState.MeleeAttackState != MeleeAttackState::Idle;
            attackState.Aim = attackState.CanAttack = blow;
        }
    }
    return attackState;
}

// ---- Damage

void Human::OnHit(DamageType damageType, const Ref<HitEntity>& owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction, bool isAlertOther) {
    // The base is given false in place of isAlertOther, whatever the caller passed, because the
    // alarm is raised here with this body's own range. A hit without an owner raises none.
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction, false);
    if (owner && isAlertOther) Registry().OverallAlarm(owner, this, GetTransform().Position(), AlarmShoutRange);
}

void Human::Drowning(float /*waterHeight*/, float drowningDamageMult) {
    if (Dead) return;
    // The damage is a rate per second: a DamagePerDrow of 10 with a multiplier of 2 takes 0.4 in a
    // step of 0.02 seconds. There is no owner, so the alert flag has no effect.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * drowningDamageMult * Time::Delta(), Vec3(0), Vec3(0), 0, true);
}

void Human::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    // A body that sits under the pool manager drops nothing and gets no ragdoll.
    if (FindInParents<PoolManager>()) return;
    DropPickup();
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // A body that already has a ragdoll keeps it. The swap must come before the return to the
    // pool, since it copies the pose and the parent of the live body.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance().ReturnToPool(GetObject());
}

void Human::DropPickup() {
    PickUps::PickUpManager& pickups = PickUps::PickUpManager::Instance();
    const Transform& pose = GetTransform();
    // Money lands behind the body and the other pickup in front, so the two do not lie on one
    // spot.
    pickups.GenerateMoneyOnPoint(pose.Position() - pose.Forward());
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const float playerHealth = players && players->Player ? players->Player->Health.Current : 0;
    // A health pack takes precedence over bullets. Without a player the health reads 0, which
    // selects the pack for any threshold of zero or more.
    if (playerHealth <= MinPlayerHealthToHealthPack) {
        pickups.GenerateHealthPackOnPoint(pose.Position() + pose.Forward(), PickUps::HealthPackType::Random);
    } else if (GetWeaponType() == Weapons::WeaponArchetype::Ranged) {
        pickups.GenerateBulletsOnPoint(pose.Position() + pose.Forward(), weaponController->currentWeapon->AmmoType);
    }
}

// ---- Water

void Human::Swim() {
    if (animController && animController->SurfaceSensor) {
        Transform& pose = GetTransform();
        const Vec3 at = pose.Position();
        const float target = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
        // Closes a share of the gap to the floating height: with a SwimLerpMult of 2 and a step of
        // 0.02 seconds, 4 percent of it. The clamp keeps a long step from overshooting.
        pose.SetPosition(Vec3(at.x, Lerp(at.y, target, Clamp01(SwimLerpMult * Time::Delta())), at.z));
    }
    // The name is checked so that fists already in hand are not activated again on each call.
    if (weaponController && (!weaponController->currentWeapon || weaponController->currentWeapon->Name() != "Fists")) {
        weaponController->ActivateFists();
    }
}

// ---- Footsteps

void Human::Footsteps() {
    if (!animController || !animController->SurfaceSensor || !AudioSource) return;
    const SurfaceSensor& surface = *animController->SurfaceSensor;
    if (!surface.AboveGround() && !surface.InWater()) return;
    // The pace is twice the larger amount, and slow paces are quartered. An amount of 0.5 gives
    // 1.0; 0.25 gives 0.5 and then 0.125, still audible; 0.1 gives 0.2 and then 0.05, which is
    // silent.
    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    if (pace <= 0.6f) pace *= 0.25f;
    if (pace <= 0.1f || footsteps.empty()) return;
    // A silent source starts the current footstep without moving to the next one. The modulo keeps
    // an old index inside the list.
    if (!AudioSource->IsPlaying()) {
        PlayFootstep(footsteps[footstepIndex % footsteps.size()]);
        timeToClipEnd = AudioSource->Clip().Length();
        return;
    }
    // The pace shortens the wait between steps: at 2, a clip of 0.4 seconds is used up in 0.2 and
    // the next sound cuts it off.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd > 0) return;
    footstepIndex = (footstepIndex + 1) % static_cast<int>(footsteps.size());
    // The check for an empty list also prevents a modulo by zero.
    if (!SwimSplashes.empty()) SplashIndex = (SplashIndex + 1) % static_cast<int>(SwimSplashes.size());
    timeToClipEnd = AudioSource->Clip().Length();
    if (IsInWater && !SwimSplashes.empty()) {
        PlayFootstep(SwimSplashes[SplashIndex]);
    } else {
        PlayFootstep(footsteps[footstepIndex]);
    }
}

void Human::PlayFootstep(const AudioClip& clip) {
    AudioSource->SetClip(clip);
    AudioSource->Play();
}

// ---- Contacts and speed

void Human::OnContactEnter(const Contact& collision) {
    HumanContact(collision);
}

void Human::HumanContact(const Contact& collision) {
    // These checks must come first: front() needs at least one point, and the layer and driver
    // lookups below need the other collider. Without a wake-up prefab, or in water, a contact
    // neither hurts nor knocks down.
    if (!RagdollWakeUper || IsInWater || collision.Points.empty() || !collision.Other || StruckAheadBy(collision)) {
        return;
    }
    const ContactPoint& first = collision.Points.front();
    // Only the speed along the contact normal counts: at 10 units, a head-on contact gives 10, one
    // at 60 degrees to the normal gives 5, and a sliding one gives 0.
    float impact = Dot(collision.RelativeVelocity, first.Normal);
    if (collision.Other->GetObject().Layer() == Layer::BigDynamic && !IsPlayerBody()) {
        impact *= OnBigDynamicCollisionForceCounter;
    }
    if (Dot(GetTransform().Forward(), Normalized(collision.RelativeVelocity)) > 0.2f) {
        impact *= OnBackCollisionRelativeForceCouter;
    }
    // The sign depends on which way the normal points, so the size alone is compared. Below the
    // threshold there is neither damage nor a fall.
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;
    // The impact itself, after the factors above, is the damage. The hit comes before the fall
    // because it may kill: OnCollisionSpecific then sees Dead and does not start a fall the body
    // could wake from.
    OnHit(DamageType::Collision, FindCollisionDriver(*collision.Other), std::abs(impact), first.Point,
          Normalized(first.Normal), 0, true);
    OnCollisionSpecific(collision);
}

void Human::OnCollisionSpecific(const Contact& /*collision*/) {
    if (!Dead && !rdCollInvul) ReplaceOnRagdoll(true, false);
}

Ref<HitEntity> Human::FindCollisionDriver(const Collider& other) const {
    return Vehicle::VehicleStatus::DriverOf(other);
}

void Human::VelocityCheck() {
    const Vec3 now = GetTransform().Position();
    // The speed is averaged over the slow update's interval, not over one physics step; an
    // interval of zero gives a speed of 0 instead of a division by zero.
    const float interval = slowUpdateProc.DeltaTime();
    const float speed = interval > 0 ? Length(Flat(now - lastPosition)) / interval : 0;
    // Stored during the grace period too, so that the first real check measures one interval and
    // not the whole wait.
    lastPosition = now;
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= interval;
        return;
    }
    if (speed > MinVelocityToFall && !rdCollInvul) ReplaceOnRagdoll(true, false);
}

// ---- Ragdolls

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A transformer skips falls it could wake from and takes a ragdoll only for good.
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    // The reference stays null when the swap failed, and then there is nothing to throw.
    if (!ragdoll) return;
    Ref<Transform> ragdollHips = ragdoll->GetTransform().FindDescendant(HumanRig::HipsBone);
    if (const Ref<RigidBody> body = ragdollHips ? ragdollHips->Find<RigidBody>() : nullptr) {
        body->AddForce(forceVector, ForceMode::VelocityChange);
    }
}

// The order matters: a ragdoll already in use is kept, then comes the one chosen for the kind of
// death, taken from the pool, and last the player manager's.
Ref<SceneObject> Human::TakeRagdoll() {
    if (currentRagdoll) return currentRagdoll;
    if (specificRagdoll) return PoolManager::Instance().GetFromPool(*specificRagdoll);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? players->PlayerRagdoll() : nullptr;
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    // Only a final fall picks a ragdoll by the last kind of damage. If there is none for it, the
    // field becomes null and TakeRagdoll goes on to the player manager's.
    if (!canWakeUp && !IsTransformer) {
        const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
        specificRagdoll = deaths ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    }
    currentRagdoll = TakeRagdoll();
    // The body's object is still active at this point and the caller's reference untouched, so a
    // failed swap leaves the character standing.
    if (!currentRagdoll || !rootModel) {
        Log::Warning("{} has no ragdoll to fall into", Path());
        return;
    }
    SceneObject& ragdoll = *currentRagdoll;
    // The ragdoll is posed while switched off and appears only once its matching bones are in
    // place.
    ragdoll.SetActive(false);
    CopyTransformRecurse(rootModel->GetTransform(), ragdoll);
    DebugLine("Ragdoll is here");
    ragdoll.SetActive(true);
    // The ragdoll becomes a sibling of the body, not its child; otherwise switching the body off
    // below would hide the ragdoll as well.
    ragdoll.GetTransform().SetParent(GetTransform().Parent());
    initRagdoll = currentRagdoll;

    GetObject().SetActive(false);
    // The old motion is cleared so that the body does not carry it on when it is switched on
    // again.
    if (mainRigidbody) mainRigidbody->SetVelocity(Vec3(0));
    if (animController) animController->Reset();

    if (isDrowning) {
        ragdollDrowning = ragdoll.Add<Enemy::RagdollDrowning>();
        const Ref<Transform> ragdollHips = GetHipsTransform(ragdoll);
        // Without a surface sensor to ask, the default water height is used.
        const float water = animController && animController->SurfaceSensor
                                ? animController->SurfaceSensor->CurrWaterSurfaceHeight()
                                : WaterSensor::defaultSurfaceHeight;
        const Ref<RigidBody> hipsBody = ragdollHips ? ragdollHips->Find<RigidBody>() : nullptr;
        if (hipsBody) ragdollDrowning->Init(*hipsBody, water);
    }
    SetRagdollFree(canWakeUp);
}

// What happens to the body once the ragdoll has taken its place.
void Human::SetRagdollFree(bool canWakeUp) {
    const Ref<Transform> ragdollHips = GetRagdollHips();
    // The camera follows the player's ragdoll in both cases; only a fall he can wake from goes on
    // to the wake-up step below. Other bodies leave the camera alone.
    if (IsPlayerBody()) {
        if (ragdollHips) CameraLink::SetCameraTarget(*ragdollHips);
        if (!canWakeUp) {
            CameraLink::SetDeadMode();
            // A DestroyTime of zero or less sets no deadline, so OnPhysicsStep does not remove the
            // ragdoll.
            if (DestroyTime > 0) DestroyRagdollTime = Time::Now() + DestroyTime;
            return;
        }
        CameraLink::SetConfigMode("Ragdoll");
    } else if (!canWakeUp) {
        if (DestroyTime > 0) DestroyRagdollTime = Time::Now() + DestroyTime;
        return;
    }
    if (RagdollWakeUper && currentRagdoll) WakeRagdollLater(*currentRagdoll);
}

void Human::WakeRagdollLater(SceneObject& ragdoll) {
    DebugLine("Character LayDown");
    // A reused ragdoll may still carry its component from an earlier fall; inactive ones are
    // searched too, so that a second is not added.
    Ref<Enemy::RagdollWakeUper> wakeUper = ragdoll.FindInChildren<Enemy::RagdollWakeUper>(Inactive::Include);
    if (!wakeUper) {
        wakeUper = PoolManager::Instance().GetFromPool<Enemy::RagdollWakeUper>(*RagdollWakeUper);
        const Ref<Transform> ragdollHips = GetHipsTransform(ragdoll);
        // It hangs on the hips because physics moves the bones and may leave the ragdoll's root
        // behind; the root serves only when no hips are found.
        wakeUper->GetTransform().SetParent(ragdollHips ? ragdollHips : Ref<Transform>(ragdoll.GetTransform()));
        wakeUper->GetTransform().SetLocalPosition(Vec3(0));
    }
    // Done for a found component as well as a new one, since the health, defence and faction must
    // be those of the present fall.
    wakeUper->Init(GetObject(), Health.Max, Health.Current, Defence, Faction);
}

// Walks the ragdoll's tree and looks up each bone by name among the model's children. A bone with
// no namesake keeps its own pose, and so does everything below it. A parent is posed before its
// children, because moving it afterwards would carry them out of place.
void Human::CopyTransformRecurse(const Transform& source, SceneObject& ragdoll) {
    Transform& target = ragdoll.GetTransform();
    target.SetPose(source.Position(), source.Rotation());
    ragdoll.SetLayer(LayerNumber);
    // Physics may move the bones from here on; ClearCurrentRagdoll makes them kinematic again.
    for (const Ref<RigidBody>& body : ragdoll.FindAllInChildren<RigidBody>(Inactive::Include)) {
        body->SetKinematic(false);
    }
    for (Transform* child : std::vector(target.Children())) {
        const Ref<Transform> namesake = source.FindChild(child->Name());
        if (namesake) CopyTransformRecurse(*namesake, child->GetObject());
    }
}

void Human::PlayGetUp(bool fromBack, float length) {
    // An absolute time: a rise of 1.5 seconds begun at 20 ends at 21.5.
    getUpEnd = Time::Now() + length;
    Enemy::AskForGetUp(*this, animController ? animController->MainAnimator : nullptr, fromBack);
}

void Human::ClearCurrentRagdoll() {
    if (!currentRagdoll) return;
    // A set specificRagdoll marks a ragdoll that goes back to the pool; otherwise it is only
    // switched off, ready for the next fall.
    if (specificRagdoll) {
        PoolManager::Instance().ReturnToPool(currentRagdoll);
        specificRagdoll = nullptr;
    } else {
        currentRagdoll->SetActive(false);
        DebugLine("Character StandUp");
    }
    // Ragdolls are used again, so the drowning component must go, or the next fall on dry land
    // would still have it.
    if (ragdollDrowning) Destroy(ragdollDrowning);
    ragdollDrowning = nullptr;
    for (const Ref<RigidBody>& body : currentRagdoll->FindAllInChildren<RigidBody>(Inactive::Include)) {
        body->SetKinematic(true);
    }
    // Cleared last, because the loop above still needs it. From here TakeRagdoll chooses afresh.
    currentRagdoll = nullptr;
}

}  // namespace Game
