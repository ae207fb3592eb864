#include "game/npc/combat/SmartHumanoidWeaponController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/combat/WeaponForSmartHumanoidNPC.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/shell/SpecificNPCLinks.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/model/Weapon.h"

namespace Game::Enemy {

using Weapons::MeleeWeapon;
using Weapons::RangedWeapon;
using Weapons::WeaponArchetype;

namespace {
/// What stops a bullet on its way: the ground, buildings, street furniture, vehicles and people.
constexpr LayerMask BulletStoppers{
    Layer::Default,    Layer::Terrain,   Layer::SimpleStaticObject, Layer::ComplexStaticObject,
    Layer::BigDynamic, Layer::Character, Layer::SmallDynamic};

float Reach(Vec3 from, const HitEntity& target) {
    if (target.MainCollider) {
        const Bounds box = target.MainCollider->WorldBounds();
        return Distance(glm::clamp(from, box.Min, box.Max), from);
    }
    return Distance(target.GetTransform().Position(), from);
}
}  // namespace

void SmartHumanoidWeaponController::Init(BaseNPC& controlledNPC) {
    controllerOwner = controlledNPC.StatusNpc;
    const Ref<SpecificNPCLinks> links = controlledNPC.SpecificNpcLinks;
    if (links && links->UsingWeapons) {
        SceneObject& set = PoolManager::Instance().GetFromPool(*links->UsingWeapons);
        set.GetTransform().SetParent(GetTransform());
        set.GetTransform().SetLocalPose(Vec3(0), NoRotation);
        currentInitedWeapons = set.Find<WeaponForSmartHumanoidNPC>();
        if (currentInitedWeapons) currentInitedWeapons->Init(controlledNPC, *this);
    }
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    victim = nullptr;
    DeInitWeapon();
    reloadDoneTime = -1;
    if (currentInitedWeapons) {
        currentInitedWeapons->DeInit();
        PoolManager::Instance().ReturnToPool(currentInitedWeapons->GetObject());
    }
    currentInitedWeapons = nullptr;
    Weapons.clear();
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::Melee;
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype newWeaponArchetype) {
    if (currentWeapon && currentWeapon->Archetype == newWeaponArchetype) return true;
    if (Weapons.size() < 2) return false;
    for (const Ref<Weapons::Weapon>& weapon : Weapons) {
        if (!weapon || weapon->Archetype != newWeaponArchetype) continue;
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        if (gun && gun->AmmoCount() == 0 && !gun->IsRecharging) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

void SmartHumanoidWeaponController::ChangeWeapon(const Ref<Weapons::Weapon>& newWeapon) {
    if (newWeapon == currentWeapon) return;
    DeInitWeapon();
    InitWeapon(newWeapon);
}

void SmartHumanoidWeaponController::InitWeapon(const Ref<Weapons::Weapon>& weapon) {
    currentWeapon = weapon;
    if (weapon) weapon->GetObject().SetActive(true);
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(false);
    currentWeapon = nullptr;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0 || gun->IsRecharging;
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState = {};
    attackState.RangedWeaponType = Weapons::RangedWeaponType{-1};
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (!attack || !currentWeapon) return attackState;
    if (gun) {
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.Aim = true;
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) {
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

void SmartHumanoidWeaponController::InvokedAttack() {
    if (!currentWeapon || !victim || !controllerOwner) return;
    if (currentWeapon.As<RangedWeapon>()) {
        Shoot(*victim);
    } else {
        Strike(*victim);
    }
}

// A bullet leaves the NPC's shoulder towards the victim's aim point with some scatter, and hurts whatever it meets
// first, if that is the victim or another damageable thing.
void SmartHumanoidWeaponController::Shoot(HitEntity& target) {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    gun->Attack();
    if (const Ref<AudioSource> bang = gun->Find<AudioSource>()) {
        bang->Play();
    } else if (WeaponAudio) {
        WeaponAudio->Play();
    }
    const Vec3 from = controllerOwner->GetTransform().Position() + controllerOwner->NPCShootVectorOffset();
    const Vec3 aim = target.GetTransform().Position() + target.NPCShootVectorOffset();
    Vec3 direction = Normalized(aim - from);
    direction = Normalized(direction + Vec3(Random().Range(-Scatter, Scatter), Random().Range(-Scatter, Scatter),
                                            Random().Range(-Scatter, Scatter)));
    const float range = Distance(aim, from) + 2;
    for (const RaycastHit& hit : Physics::RaycastAll(from, direction, range, BulletStoppers)) {
        if (hit.Collider->IsTrigger()) continue;
        const Ref<HitEntity> hurt = hit.Collider->FindInParents<HitEntity>();
        if (hurt == controllerOwner) continue;
        if (hurt) hurt->OnHit(DamageType::Bullet, controllerOwner, RangedDamage, hit.Point, direction, 0, true);
        break;
    }
    if (gun->AmmoCount() <= 0 && !gun->IsRecharging) {
        gun->IsRecharging = true;
        reloadDoneTime = Time::Now() + ReloadTime;
    }
}

void SmartHumanoidWeaponController::Strike(HitEntity& target) {
    currentWeapon->Attack();
    if (Reach(controllerOwner->GetTransform().Position(), target) > MeleeReach) return;
    const Vec3 direction =
        Normalized(Flat(target.GetTransform().Position() - controllerOwner->GetTransform().Position()));
    target.OnHit(DamageType::MeleeHit, controllerOwner, MeleeDamage,
                 target.GetTransform().Position() + Vec3(0, 1.3f, 0), direction, 0, true);
}

void SmartHumanoidWeaponController::OnFrame() {
    const Ref<RangedWeapon> empty = currentWeapon.As<RangedWeapon>();
    if (empty && empty->AmmoCount() <= 0 && !empty->IsRecharging) {
        empty->IsRecharging = true;
        reloadDoneTime = Time::Now() + ReloadTime;
    }
    if (reloadDoneTime < 0 || Time::Now() < reloadDoneTime) return;
    reloadDoneTime = -1;
    if (const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>()) gun->FinishReload();
}

// A gun put away empty comes back loaded.
void SmartHumanoidWeaponController::OnEnable() {
    const Ref<RangedWeapon> gun = currentWeapon.As<RangedWeapon>();
    if (gun && gun->Ammo == 0) gun->FinishReload();
}

void SmartHumanoidWeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->GetObject().SetActive(true);
}

}  // namespace Game::Enemy
