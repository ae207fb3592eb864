/*
 * Ties the player's body to the rest of the game: stats, water, landings, knock-downs, death and
 * coming back to life. `Initialization` reads the stats and hooks the motor's jump and landing
 * callbacks, through which falls come back here as damage, a ragdoll or an explosion. Knock-downs
 * pass through `ReplaceOnRagdoll`, which takes him off a skateboard and out of flight before the
 * body is swapped. `Dead` is set in `OnDieAction` and cleared in `Resurrect`, and in between it
 * keeps a ragdoll from waking. `IsSwiming`, set by `Swim`, feeds the drowning check and the
 * contact filter.
 */
#include "game/character/player/Player.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/RigidBody.h"
#include "game/character/CameraLink.h"
#include "game/character/death/PlayerDieManager.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/character/motor/AnimationController.h"
#include "game/character/player/PlayerManager.h"
#include "game/character/powers/Rope.h"
#include "game/character/props/CharacterPropsController.h"
#include "game/character/sensors/CharacterSensor.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/core/startup/GameManager.h"
#include "game/missions/story/StoryModeController.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/registry/EntityManager.h"
#include "game/ui/map/MiniMap.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/explosions/Explosion.h"

namespace Game {

namespace {

/// Seconds after the level loads during which landings shake no camera.
constexpr float FallShakeGrace = 5;
/// Seconds after the level loads during which super-hero landings do nothing.
constexpr float SuperheroLandingGrace = 2;
constexpr float StoryModeHealth = 700;
/// Metres below a swimmer's depth to which a body clinging to a wall holds on in the water.
constexpr float ClingingDepth = 0.3f;

}  // namespace

// ---- Set-up

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    // The stats have to be initialised before `UpdateStats` reads them, and `UpdateStats` also
    // passes them on to the motor and the weapons if those are already known.
    stats.Init();
    UpdateStats(true);
    const float health = stats.GetPlayerStat(StatsList::Health);
    Health.Setup(health, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    EntityManager::Instance().RegisterPlayer(*this);
    if (!rigidbody) rigidbody = Find<RigidBody>();
    if (!collider) collider = Find<Collider>();
    if (!CharacterSensor) CharacterSensor = FindInChildren<Game::CharacterSensor>();
    if (!agent) agent = Find<NavAgent>();
    if (!agent) {
        Log::Error("Can't find agent");
    } else {
        agent->SetEnabled(false);
    }
    cam = CameraLink::CameraTransform();
    if (weaponController) weaponController->Hold();
    UpdateOnFallImpact();
    state = MoveState::Default;
    if (animController) {
        // However often the player is set up, one jump costs stamina once.
        animController->JumpEvent.Remove(this, &Player::ChangeStaminaForJump);
        animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
    }
}

void Player::OnFirstFrame() {
    // -1 stands for not set; a layer number given beforehand is kept.
    if (smallDynamicLayerNumber == -1) smallDynamicLayerNumber = Layer::SmallDynamic;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
}

void Player::OnEnable() {
    // Only the maximum is changed here; the current health is left alone.
    if (StoryModeController::isStoryMode) Health.Max = StoryModeHealth;
    Human::OnEnable();
    PlayerEnableEvent.Raise();
    if (animController) animController->SetCapsuleToVertical();
}

void Player::OnDisable() {
    PlayerDisableEvent.Raise();
}

void Player::UpdateStats(bool resetCurrent) {
    const float health = stats.GetPlayerStat(StatsList::Health);
    // Without a reset the current health is carried over under the new maximum: at 40 of 100, a
    // rise of the stat to 150 gives 40 of 150, not a full bar.
    Health.Setup(resetCurrent ? health : Health.Current, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    if (animController) animController->UpdatePlayerStats();
    if (weaponController) weaponController->UpdatePlayerStats();
}

// Looked up on first use and then kept. It can still be null when the object has no such
// component, so callers check the result.
Ref<Weapons::WeaponController> Player::WeaponController() {
    if (!weaponController) weaponController = Find<Weapons::WeaponController>();
    return weaponController;
}

bool Player::ToHighToFly() const {
    return defMoveState == MoveState::Fly && animController && GetTransform().Position().y > animController->MaxHigh;
}

// The camera's view, mirrored to the front when it points behind the body. With forward (0, 0, 1)
// and a view of (0.6, 0, -0.8), `along` is -0.8 and the result is (0.6, 0, 0.8): the sideways part
// stays and the backward part flips. Without a camera the body's own forward is used.
Vec3 Player::LookVector() const {
    const Vec3 forward = GetTransform().Forward();
    if (!cam) return forward;
    const Vec3 view = cam->Forward();
    const float along = Dot(view, forward);
    return along < 0 ? view - 2 * along * forward : view;
}

// ---- Water

bool Player::CheckSwiming() {
    if (defMoveState == MoveState::Fly || IsTransformer || !animController || !animController->SurfaceSensor) {
        return false;
    }
    // Positive when the body's origin is below the surface. With a `SwimOffset` of -1.2 he swims
    // from 1.2 deep, but from 1.5 while on a wall, so at 1.4 a climber keeps climbing where a free
    // body would swim.
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - GetTransform().Position().y;
    // A swimmer who clings to a wall, such as a quay's, climbs it out of the water, the surface no longer holding
    // him; one who climbs down into the water swims again.
    const float swimmingDepth = std::abs(SwimOffset) + (animController->IsWallClimbing() ? ClingingDepth : 0);
    if (depth > swimmingDepth && IsInWater) {
        Human::Swim();
        return true;
    }
    return false;
}

// `CheckDrowning` and `OnContactEnter` read the stored flag rather than measuring again, so they
// see the water as it was at the last call of this.
void Player::Swim() {
    IsSwiming = CheckSwiming();
}

bool Player::CheckDrowning() {
    if (!animController || !animController->SurfaceSensor || !animController->SurfaceSensor->InWater()) return false;
    if (defMoveState == MoveState::Fly) return false;
    // Three cases drown: a transformer in water, a player sitting in a vehicle, and a swimmer out
    // of stamina. Flight has already been ruled out above.
    const bool drowning =
        IsTransformer || PlayerInteractionsManager::PlayerInVehicle() || (IsSwiming && stats.stamina.Current <= 0);
    if (!drowning) return false;
    // `DamagePerDrow` is a rate per second: at 10, a frame of 0.02 seconds costs 0.2 health. The
    // method is therefore meant to run once a frame.
    OnHit(DamageType::Water, nullptr, DamagePerDrow * Time::Delta(), Vec3(0), Vec3(0), 0, true);
    return true;
}

// ---- Falls

void Player::UpdateOnFallImpact() {
    if (!animController) return;
    // The motor holds one landing callback, and assigning it replaces the previous one. After a
    // change of `useSuperheroLandings` this has to be called again for the change to take effect.
    if (animController->useSuperheroLandings) {
        animController->OnFallImpactCallback = Callback<Vec3>(Ref<Player>(this), &Player::OnFallImpactSuperhero);
    } else {
        animController->OnFallImpactCallback = Callback<Vec3>(Ref<Player>(this), &Player::OnFallImpact);
    }
}

void Player::OnFallImpact(Vec3 velocityVector) {
    const float speed = std::abs(velocityVector.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        const float mass = rigidbody ? rigidbody->Mass() : 75;
        // Damage grows with the square of the speed above the threshold and in proportion to mass,
        // 75 being the neutral mass. With a threshold of 10, landing at 14 costs 16 at mass 75 and
        // 32 at mass 150.
        const float damage = Square(speed - FallVelocityTreshhold) * mass / 75;
        OnHit(DamageType::Collision, nullptr, damage, GetTransform().Position(), GetTransform().Up(), 0, true);
        // `rdCollInvul` spares him the knock-down only; the damage above is dealt either way.
        if (!rdCollInvul) ReplaceOnRagdoll(true, false);
    }
    // Outside the damage test, so soft landings and landings in water reach the camera too, with
    // their own speed.
    if (Time::SinceSceneLoad() > FallShakeGrace) CameraLink::PlayFall(speed);
}

// Unlike `OnFallImpact`, this neither hurts him nor knocks him down. The velocity is scaled by
// `TriggerSpeedMults` before its length is compared, and the camera gets that scaled speed as
// well.
void Player::OnFallImpactSuperhero(Vec3 velocityVector) {
    if (Time::SinceSceneLoad() < SuperheroLandingGrace) return;
    const float speed = Length(velocityVector * TriggerSpeedMults);
    if (speed < TriggerSpeed || IsInWater) return;
    CameraLink::PlayFall(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!UseSuperLandingExplosion || !LandingExplosionPrefab) return;
    const Vec3 at = GetTransform().Position();
    // The blast is placed at the height of the ground under him, which can differ from that of his
    // own origin; without a surface sensor the origin has to do.
    const float ground = animController && animController->SurfaceSensor
                             ? animController->SurfaceSensor->CurrGroundSurfaceHeight()
                             : at.y;
    const Vec3 place(at.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y,
                     at.z + LandingExplosionOffset.z);
    SceneObject& blast = PoolManager::Instance().GetFromPool(*LandingExplosionPrefab, place, NoRotation);
    if (const Ref<Weapons::Explosion> explosion = blast.Find<Weapons::Explosion>()) {
        // The object comes out of a pool and may have been used before, so it is initialised on
        // each landing, not once.
        explosion->Init(this, {GetObject()});
    }
}

// ---- Contacts and knock-downs

void Player::OnContactEnter(const Contact& collision) {
    if (!collision.Other || collision.Other->GetObject().Layer() == smallDynamicLayerNumber || IsSwiming) return;
    const int layer = collision.Other->GetObject().Layer();
    const bool superhero = animController && animController->useSuperheroLandings;
    // With super-hero landings on, only big dynamic objects go further. The wall test below
    // therefore matters only for a player without them.
    if (superhero && layer != Layer::BigDynamic) return;
    // The rope pulls him onto a wall and the climb presses him to it: meeting the wall so is the move, not a blow.
    const bool wall = layer == Layer::SimpleStaticObject || layer == Layer::ComplexStaticObject;
    if (wall && animController && (animController->IsWallClimbing() || animController->IsRopeFlying())) return;
    HumanContact(collision);
}

void Player::OnCollisionSpecific(const Contact& /*collision*/) {
    // The motor can refuse knock-downs in its current state; then neither the body nor the camera
    // is touched.
    if (IsTransformer || (animController && !animController->NeedCollisionCheckInCurrentState())) return;
    if (!Dead && !rdCollInvul) ReplaceOnRagdoll(true, false);
    if (rdCollInvul) return;
    // Asked for after the swap, since the hips to follow belong to the ragdoll that the call above
    // may just have created.
    if (const Ref<Transform> ragdollHips = GetRagdollHips()) CameraLink::SetCameraTarget(*ragdollHips);
}

void Player::VelocityCheck() {
    if (animController && !animController->NeedSpeedCheckInCurrentState()) {
        // The position is still recorded while the check is skipped, so it is not out of date when
        // the check starts again.
        lastPosition = GetTransform().Position();
        return;
    }
    Human::VelocityCheck();
}

void Player::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    // The shake, the skateboard and flight are ended while the player's own body is still in
    // charge, before the base class puts the ragdoll in its place.
    CameraLink::StopSprintShake();
    GetOffRide();
    ResetMoveState();
    // A dead player lies for good, whatever knocked him down.
    Human::ReplaceOnRagdoll(canWakeUp && !Dead, initRagdoll, isDrowning);
}

void Player::GetOffRide() {
    const Ref<CharacterPropsController> props = CharacterPropsController::instance;
    // The props controller is a shared instance and may sit on another object; the addresses are
    // compared so that only the player's own ride is ended.
    if (props && &props->GetObject() == &GetObject()) props->PropHandles(false);
}

// Leaves flight as well. While `defMoveState` is `Fly`, `CheckSwiming` and `CheckDrowning` both
// return false, so water counts again only after this.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    if (animController) animController->ResetDrag();
}

// ---- Death and resurrection

void Player::OnDie(DamageType /*damageType*/) {
    // `OnDieAction` sets `Dead`, so further deadly hits stop here until `Resurrect` clears it.
    if (Dead) return;
    GetOffRide();
    OnDieAction(false);
}

// Does nothing when `notDie` is true. `Dead` is set before the branches so that the code they call
// already sees him as dead. In a vehicle, `DieInCar` takes the place of both the base class's
// death and the notice to `PlayerDieManager`.
void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    Dead = true;
    if (PlayerInteractionsManager::PlayerInVehicle()) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        Human::OnDie(DamageType::Bullet);
        if (const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance()) deaths->OnPlayerDie();
    }
}

void Player::OnDieSpecific() {
    // Someone who dies while already knocked down keeps the ragdoll that is lying there, and no
    // second one is made. Otherwise a new one is asked for that cannot wake up.
    if (currentRagdoll) {
        const Ref<Enemy::RagdollWakeUper> wakeUper =
            currentRagdoll->FindInChildren<Enemy::RagdollWakeUper>(Inactive::Include);
        if (wakeUper) wakeUper->DeInitRagdoll(true, false, false);
        return;
    }
    ReplaceOnRagdoll(false, IsSwiming);
}

void Player::ResetRagdoll() {
    if (!currentRagdoll) return;
    // Inactive children are searched too, so the component is found even while its object is
    // switched off.
    const Ref<Enemy::RagdollWakeUper> wakeUper =
        currentRagdoll->FindInChildren<Enemy::RagdollWakeUper>(Inactive::Include);
    if (wakeUper) wakeUper->DeInitRagdoll(Dead, false, true);
}

// Sets the flag that `TakeBackCamera` and `Resurrect` clear.
void Player::FollowGetUp() {
    if (const Ref<Transform> hips = GetHips()) CameraLink::SetCameraTarget(*hips);
    cameraOnGetUp = true;
}

void Player::TakeBackCamera() {
    // Cleared before the test, so the flag is dropped even when the camera stays where it is
    // because he is dead or a ragdoll is still present.
    cameraOnGetUp = false;
    if (Dead || CurrentRagdoll()) return;
    CameraLink::ResetCameraMode();
    CameraLink::SetCameraTarget(GetTransform());
    CameraLink::SetConfigMode("Default");
}

void Player::Resurrect() {
    cameraOnGetUp = false;
    HitEntity::Resurrect();
    ClearCurrentRagdoll();
    // Routines left from before the death are stopped before the body is put back together, so
    // they cannot act on the restored player.
    StopRoutines();
    MoveToCar = false;
    GetObject().SetActive(true);
    // He may have died attached to something, such as a seat; without a parent he no longer moves
    // along with it.
    GetTransform().SetParent(nullptr);
    if (collider) collider->SetEnabled(true);
    if (rigidbody) {
        // The body is handed back to the physics first, and the zero velocity keeps the motion
        // from before the death from carrying over.
        rigidbody->SetKinematic(false);
        rigidbody->SetVelocity(Vec3(0));
    }
    if (CharacterSensor) CharacterSensor->GetObject().SetActive(true);
    SetEnabled(true);
    Dead = false;
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();
    if (const Ref<Animator> animator = animController ? animController->MainAnimator : nullptr) {
        animator->SetEnabled(true);
        // Rebinding puts the animator back to its initial state, so the pose and parameters from
        // the death do not linger.
        animator->Rebind();
    }
    if (animController) {
        animController->SetEnabled(true);
        // A death at the wheel throws him out by a routine that ends the exit; one stopped above, or cut short by
        // anything that switched the body off meanwhile, would leave him on foot with the motor still climbing out.
        animController->ExitAnimEnd();
        animController->Reset();
        // A death in the middle of a vault leaves gravity and the collider switched off; this
        // turns both on again and puts the motor in its default state. It is called directly, as
        // after the reset the state may no longer show that a vault was under way.
        animController->ClimbEnd();
        animController->ResetCollisionNormal();
        if (animController->rope) animController->rope->Disable();
    }
    CameraLink::SetCameraTarget(GetTransform());
    CameraLink::ResetCameraMode();
    CameraLink::ResetToStartMode();
    if (const Ref<MiniMap::MiniMap> map = MiniMap::MiniMap::Instance()) map->Target = map->PlayerObject = GetObject();
    ResetMoveState();
    CameraLink::SetCharacterSubPanel(0);
    if (animController && animController->SurfaceSensor) animController->SurfaceSensor->Reset();
}

// ---- Helpers

void Player::AddHealth(float amount) {
    Health.Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
    if (currentRagdoll) {
        if (const Ref<HitEntity> status = currentRagdoll->FindInChildren<HitEntity>()) status->Health.Change(amount);
    }
}

bool Player::CheckIsPlayerWeapon(const Weapons::Weapon& weapon) {
    // Without a weapon controller the answer is false.
    const Ref<Weapons::WeaponController> holder = WeaponController();
    return holder && holder->CheckIsThisWeaponControllerWeapon(weapon);
}

void Player::ShowWeapon() {
    if (const Ref<Weapons::WeaponController> holder = WeaponController()) holder->ShowWeapon();
}

void Player::LostCurrentWeapon() {
    if (GameManager::ShowDebugs) Log::Info("Need implement this function in weapon controlle");
}

// Keeps the heading and removes pitch and roll: (20, 135, 5) becomes (0, 135, 0). `ExitAnimEnd`
// calls it after the body is detached from the vehicle, to stand him upright whatever the
// vehicle's tilt.
void Player::ResetRotation() {
    GetTransform().SetEulerAngles(Vec3(0, GetTransform().EulerAngles().y, 0));
}

void Player::BakeRootModelOnPose(const SceneObject& pose) {
    // Copies the pose down the hierarchy onto the player's own model; without a `rootModel`
    // nothing happens.
    if (rootModel) CopyTransformRecurse(pose.GetTransform(), *rootModel);
}

}  // namespace Game
