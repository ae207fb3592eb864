/*
 * Runs a gun from being taken up to being put away. Init chooses the reserve and loads the
 * cartridge; DeInit gives the rounds back. In between, a state read goes through LoadedState and,
 * when the cartridge is empty, may start a reload that ends after RechargeDelay. An attack first
 * passes PrepareAttack, which reads that same state and spends one shot, then casts its bullets
 * through TargetManager and reports damage, impact, trace and alarm bullet by bullet. The
 * cartridge count, the reserve and IsRecharging are the state these paths share.
 */
#include "game/weapons/ranged/RangedWeapon.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/monetisation/helpfulads/HelpfullAdsManager.h"
#include "game/monetisation/offers/FreeGoldPanelManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/npc/status/BodyPartDamageReciever.h"
#include "game/npc/zombie/ZombieHealth.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/ammo/AmmoManager.h"
#include "game/weapons/ammo/JointAmmoContainer.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/controller/WeaponManager.h"
#include "game/weapons/effects/ShotImpact.h"

namespace Game::Weapons {

// ---- Set-up

void RangedWeapon::OnCreate() {
    Weapon::OnCreate();
    // Worked out once here, so a ScatterAngle changed later does not resize the cone. Added
    // sideways to a unit aim, an offset of tan(angle) tilts it by exactly that angle.
    maxScatterRadius = std::tan(Radians(ScatterAngle));
    if (!Muzzle) Muzzle = GetTransform().FindDescendant(MuzzleName);
    if (!Muzzle) Log::Error("Can't find Muzzle");
    Archetype = WeaponArchetype::Ranged;
    // A gun with no parts listed counts as its own single part, so the big-gun code has something
    // to show.
    if (WeaponObjects.empty()) WeaponObjects.push_back(GetObject());
    if (setLeftHandIK) setLeftHandIK->SetActive(holdingAnim);
}

void RangedWeapon::Init() {
    Weapon::Init();
    player = WeaponOwner().As<Player>();
    // Only the player shares reserves; a pooled copy forgets the one of its last holder.
    AmmoContainer = nullptr;
    // The container has to be in place before the loading below, or the player's first cartridge
    // would be drawn from the gun's own reserve.
    if (player) {
        const Ref<AmmoManager> ammo = AmmoManager::Instance();
        AmmoContainer = ammo ? ammo->GetContainer(AmmoType) : nullptr;
    }
    // Taking up a gun loads it at once.
    if (AmmoInCartridgeCount() <= 0) RechargeFinish();
}

// The rounds return to the reserve chosen in Init, so the gun is left with an empty cartridge and
// the next Init loads it afresh.
void RangedWeapon::DeInit() {
    AmmoChangedEvent.Clear();
    RechargeStartedEvent.Clear();
    Discharge();
    Weapon::DeInit();
}

// ---- Ammunition

int RangedWeapon::AmmoInCartridgeCount() const {
    // For the player a stamina gun has no real cartridge: the count is the whole shots that
    // stamina can pay for. With 25 stamina and a cost of 10 it is 2.
    if (player && EnergyCost > 0) return static_cast<int>(player->stats.stamina.Current / EnergyCost);
    return ammoInCartridgeCount;
}

int RangedWeapon::Reserve() const {
    return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount;
}

void RangedWeapon::AddToReserve(int amount) {
    if (AmmoContainer) {
        AmmoContainer->SetAmmoCount(AmmoContainer->AmmoCount() + amount);
    } else {
        AmmoOutOfCartridgeCount += amount;
    }
}

std::string RangedWeapon::AmmoCountText() const {
    const std::string cartridge = std::to_string(AmmoInCartridgeCount());
    return IsFiniteAmmo ? cartridge + " / " + std::to_string(Reserve()) : cartridge;
}

// A shot passes -1, which takes a cartridge of 6 down to 5. The player's stamina gun pays one
// EnergyCost per call instead and leaves the cartridge alone. Positive amounts go to the reserve,
// so they can be fired only after a reload.
void RangedWeapon::ChangeAmmo(int amount) {
    if (amount <= 0) {
        if (player && EnergyCost != 0) {
            player->stats.stamina.Change(-EnergyCost);
        } else {
            SetAmmoInCartridgeCount(ammoInCartridgeCount + amount);
        }
    } else {
        AddToReserve(amount);
    }
    AmmoChangedEvent.Raise(*this);
}

bool RangedWeapon::OwnerIsDefaultPlayer() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return player && players && players->DefaulPlayer() == player;
}

// Only the default player's ammunition is written, and only for guns that use ammunition. It
// happens when a reload ends or the gun is discharged, not at each shot.
void RangedWeapon::SaveContainer() {
    if (AmmoContainer && OwnerIsDefaultPlayer() && EnergyCost <= 0) AmmoContainer->SaveAmmo();
}

// ---- State

bool RangedWeapon::FriendInLineOfFire() const {
    const Ref<HitEntity>& owner = WeaponOwner();
    if (!owner) return false;
    // The ray depends on the holder: the player's runs from the camera through the aim point,
    // anyone else's runs from the muzzle, or from the gun without one, along the owner's forward.
    Ray ray{GetTransform().Position(), Normalized(owner->GetTransform().Forward())};
    if (player) {
        const Ref<TargetManager> aiming = TargetManager::Instance();
        if (!aiming || !aiming->Camera) return false;
        ray = aiming->GetCameraScreenPointToRay();
    } else if (Muzzle) {
        ray.Origin = Muzzle->Position();
    }
    // The shooter's own body is never a friend in the way.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, AttackDistance, {Layer::Character})) {
        const Ref<HitEntity> entity = Enemy::BodyPartDamageReciever::Behind(hit.Collider->FindInParents<HitEntity>());
        if (!entity || entity == owner) continue;
        // The first entity other than the shooter decides the answer, and later hits are not
        // examined.
        return Factions::FactionsManager::RelationsOrNeutral(entity->Faction, owner->Faction) ==
               Factions::Relations::Friendly;
    }
    return false;
}

// The order sets which reason wins: a friend in the way is reported even during a cooldown or a
// reload. None means an empty cartridge with no reload running. The time stamp also keeps a big
// gun's parts showing in OnFrame.
RangedAttackState RangedWeapon::LoadedState() {
    LastGetStateTime = Time::Now();
    if (FriendInLineOfFire()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (AmmoInCartridgeCount() > 0) return RangedAttackState::Shoot;
    return RangedAttackState::None;
}

RangedAttackState RangedWeapon::GetRangedAttackState() {
    const RangedAttackState loaded = LoadedState();
    if (loaded != RangedAttackState::None) return loaded;
    CheckRecharge();
    // Without a reload under way, as with a dry reserve or a switched-off gun, the answer is Idle.
    // Stamina guns also read Idle, since they wait for stamina and not for rounds.
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// ---- Reloading

void RangedWeapon::CheckRecharge() {
    const int reserve = Reserve();
    if (!IsRecharging && (reserve > 0 || !IsFiniteAmmo) && ammoInCartridgeCount < AmmoCartridgeCapacity) {
        RechargeCall();
    }
    if (reserve <= 0 && IsFiniteAmmo) OfferHelpWhenDry();
}

void RangedWeapon::OfferHelpWhenDry() {
    using GlobalComponent::HelpfulAds::HelpfullAdsManager;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    const bool current = players && players->WeaponController && players->WeaponController->CurrentWeapon() == this;
    const Ref<HelpfullAdsManager> help = HelpfullAdsManager::Instance();
    if (!player || !current || !help) return;
    if (EnergyCost != 0) {
        help->OfferAssistance(GlobalComponent::HelpfulAds::HelpfullAdsType::Stamina, {});
        return;
    }
    // The timer starts at zero, so the first dry read makes an offer at once. After that it runs
    // down only during dry reads: with StartingTime 0.5 and reads 0.25 seconds apart, every second
    // read offers again.
    timerForAmmo -= Time::Delta();
    if (timerForAmmo > 0) return;
    FreeGoldPanelManager::typeOfPanel = FreeGoldPanelType::Ammo;
    if (const Ref<UI::UIGame> hud = UI::UIGame::Instance(); hud && hud->FreeGoldPanel)
        hud->FreeGoldPanel->SetActive(true);
    timerForAmmo = StartingTime;
}

// A gun put away, as in the hand of a hero who swims, reloads once it is out again.
void RangedWeapon::RechargeCall() {
    if (!GetObject().IsActive()) return;
    StartRoutine(Recharge());
}

// RechargeStart raises IsRecharging before the wait, so state reads answer Recharge and
// CheckRecharge does not start a second routine meanwhile.
Routine RangedWeapon::Recharge() {
    RechargeStart();
    co_await Seconds(RechargeDelay);
    RechargeFinish();
}

void RangedWeapon::RechargeStart() {
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    RechargeStartedEvent.Raise(*this);
    if (BigGun) {
        for (const Ref<SceneObject>& part : WeaponObjects) {
            if (part) part->SetActive(true);
        }
    }
}

void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    if (IsFiniteAmmo) {
        const int reserve = Reserve();
        // Moves what fits or what is left, whichever is less. With a capacity of 30, 12 rounds
        // loaded and 10 in reserve, it moves min(18, 10) = 10, leaving 22 loaded and none in
        // reserve. A negative reserve moves nothing.
        const int moved = reserve < 0 ? 0 : std::min(AmmoCartridgeCapacity - ammoInCartridgeCount, reserve);
        ammoInCartridgeCount += moved;
        AddToReserve(-moved);
    } else {
        ammoInCartridgeCount = AmmoCartridgeCapacity;
    }
    AmmoChangedEvent.Raise(*this);
    RechargeSuccessfullEvent.Raise(*this);
    SaveContainer();
}

// Rounds go back only to a finite reserve; with an unlimited one they are simply dropped, as the
// next reload fills the cartridge anyway.
void RangedWeapon::Discharge() {
    // A reload cut short by putting the gun away never finishes.
    IsRecharging = false;
    const int loaded = ammoInCartridgeCount;
    ammoInCartridgeCount = 0;
    if (IsFiniteAmmo) {
        AddToReserve(loaded);
        SaveContainer();
    }
}

// A reload of 2 seconds begun at 10 reads 0.25 at 10.5. The value is not capped and goes on past 1
// once the reload is over, so it means something only while IsRecharging is set.
float RangedWeapon::GetRechargeStatus() const {
    return (Time::Now() - rechargeStartTime) / RechargeDelay;
}

// ---- Shots

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    RaisePerformAttack();
    return true;
}

Transform& RangedWeapon::ShotAxes() const {
    if (Muzzle) return *Muzzle;
    if (WeaponOwner()) return WeaponOwner()->GetTransform();
    return GetTransform();
}

Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return Vec3(0);
    const float r = Random().Range(0.0f, 1.0f);
    const float theta = Radians(Random().Value() * 360);
    // Squaring r crowds the bullets towards the middle: r = 0.5 gives a quarter of the full
    // radius, so half of them land within that quarter. The player's ScatterBullets stat then
    // scales the result.
    float radius = r * r * maxScatterRadius;
    if (player) radius *= player->stats.GetPlayerStat(StatsList::ScatterBullets);
    const Transform& axes = ShotAxes();
    return radius * (std::sin(theta) * axes.Up() + std::cos(theta) * axes.Right());
}

void RangedWeapon::Attack(const Ref<HitEntity>& owner) {
    if (!PrepareAttack()) return;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming) return;
    // A zombie under the aim takes Damage once, whatever the pellet count, and the pellet loop is
    // skipped.
    if (const Ref<Enemy::ZombieHealth> zombie = aiming->AttackOnZombie()) {
        zombie->TakeDamage(Damage);
        return;
    }
    const int pellets = RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int pellet = 0; pellet < pellets; ++pellet) {
        Vec3 direction;
        const CastResult result =
            aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
        if (result.TargetType == TargetType::Enemy && result.HitEntity) {
            RaiseInflictDamage(owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
            PlayHitSound(result.HitPosition);
        }
        ShowShotImpact(result);
        MakeShootTrace(direction, result.RayLength);
        // Both values are set before AfterAttackEvent, so its listeners read those of the bullet
        // just fired.
        LastHitDirectionVector = direction;
        LastHitPosition = result.HitPosition;
        AfterAttackEvent.Raise(*this);
        OnShootAlarm(owner, result.HitEntity);
    }
}

// Fires along a given direction instead of the camera's, each pellet with its own scatter. Without
// a muzzle the shot starts from the owner's position, so the owner must not be null.
void RangedWeapon::Attack(const Ref<HitEntity>& owner, Vec3 direction) {
    if (!PrepareAttack()) return;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming) return;
    const Vec3 from =
        Muzzle ? Muzzle->Position() : owner->GetTransform().Position() + aiming->HumanoidWeaponHoldPosition;
    // A zombie is looked for along the shooter's own line of fire, not the player's camera.
    if (const Ref<Enemy::ZombieHealth> zombie =
            aiming->AttackOnZombie(Ray{from, Normalized(direction)}, AttackDistance)) {
        zombie->TakeDamage(Damage, direction);
        return;
    }
    const int pellets = RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    for (int pellet = 0; pellet < pellets; ++pellet) {
        const Vec3 pelletDirection = direction + GetScatterVector();
        const CastResult result = Muzzle ? aiming->ShootFromAt(owner, from, pelletDirection, AttackDistance)
                                         : aiming->ShootAt(owner, pelletDirection, AttackDistance);
        if (result.TargetType == TargetType::Enemy && result.HitEntity) {
            RaiseInflictDamage(owner, result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
            PlayHitSound(result.HitPosition);
        }
        ShowShotImpact(result);
        MakeShootTrace(pelletDirection, result.RayLength);
        LastHitDirectionVector = pelletDirection;
        LastHitPosition = result.HitPosition;
        AfterAttackEvent.Raise(*this);
        OnShootAlarm(owner, result.HitEntity);
    }
}

void RangedWeapon::Attack(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim) {
    if (!victim) return;
    if (!Muzzle) {
        Attack(owner, victim->GetTransform().Position() - owner->GetTransform().Position());
        return;
    }
    // Aims from the muzzle at the victim's position shifted by its own offset. The call is
    // virtual, so a gun that overrides the direction overload, such as a launcher, gets this
    // aiming too.
    Attack(owner, Normalized(victim->GetTransform().Position() + victim->NPCShootVectorOffset() - Muzzle->Position()));
}

// Only the player's shots raise an alarm, and a range of zero or less silences it. The victim is
// null when a bullet struck no one.
void RangedWeapon::OnShootAlarm(const Ref<HitEntity>& owner, const Ref<HitEntity>& victim) {
    if (!player || ShootAlarmRange <= 0 || !owner) return;
    const Vec3 at = Muzzle ? Muzzle->Position() : GetTransform().Position();
    EntityManager::Instance().OverallAlarm(owner, victim, at, ShootAlarmRange);
}

void RangedWeapon::MakeShootTrace(Vec3 direction, float length) {
    if (!Tracer || !Muzzle) return;
    if (const Ref<WeaponManager> shots = WeaponManager::Instance())
        shots->StartTraceSfx(*Muzzle, *Tracer, direction, length);
}

// Switches parts on for a second after the latest state read. LastGetStateTime starts far in the
// past, so a gun nobody has read yet stays as it is.
void RangedWeapon::OnFrame() {
    if (!BigGun || IsRecharging || Time::Now() - LastGetStateTime > TimeToDisableBigGunModel) return;
    for (const Ref<SceneObject>& part : WeaponObjects) {
        if (part && !part->IsActive()) part->SetActive(true);
    }
}

}  // namespace Game::Weapons
