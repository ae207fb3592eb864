#include "game/weapons/powers/PowerWeapons.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/player/Player.h"
#include "game/character/player/PlayerManager.h"
#include "game/core/Layers.h"
#include "game/core/debug/EnableDisableDebugsLogs.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/npc/zombie/ZombieHealth.h"

namespace Game::Weapons {

// ---- Every power

PowerWeapon::PowerWeapon() {
    WeaponDamageType = DamageType::Energy;
    // Nobody holds a power, so its reports of a hit do the damage themselves.
    InflictDamageEvent = [](Weapon& used, const Ref<HitEntity>& owner, const Ref<HitEntity>& victim, Vec3 at,
                            Vec3 along, float piercing) {
        if (victim) victim->OnHit(used.WeaponDamageType, owner, used.Damage, at, along, piercing, true);
    };
}

void PowerWeapon::Attack(const Ref<HitEntity>& /*owner*/) {
    if (DebugLog) Log::Info("owner");
}

void PowerWeapon::Attack(const Ref<HitEntity>& /*owner*/, Vec3 /*direction*/) {
    if (DebugLog) Log::Info("direction");
}

void PowerWeapon::Attack(const Ref<HitEntity>& /*owner*/, const Ref<HitEntity>& /*victim*/) {
    if (DebugLog) Log::Info("victim");
}

Ref<HitEntity> PowerWeapon::Attacker() const {
    if (player) return player;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players ? Ref<HitEntity>(players->Player) : nullptr;
}

void PowerWeapon::Strike(HitEntity& victim, DamageType type, Vec3 point) {
    currentOwner = Attacker();
    if (DebugLog) Log::Info("component");
    // A kill by a power is booked to the power, not to whatever is in the hand.
    if (!victim.Dead && victim.DeadByDamage(Damage)) victim.KilledByAbillity = WeaponNameInList;
    victim.OnHit(type, currentOwner, Damage, point, Vec3(0), DefenceIgnorance, true);
    if (currentOwner) EntityManager::Instance().OverallAlarm(currentOwner, &victim, point, AlarmRadius);
    PlayHitSound(point);
    if (Factions::FactionsManager::Exists()) Factions::FactionsManager::Instance().PlayerAttackHuman(victim);
}

// ---- Beams

void RayPower::OnFrame() {
    const Transform& own = GetTransform();
    const Vec3 from = own.Position();
    const Vec3 along = Normalized(own.Forward());
    // A volume that only notices what enters it is nothing a beam stops at.
    std::optional<RaycastHit> hit;
    for (const RaycastHit& crossed : Physics::RaycastAll(from, along, MaxLength, layer)) {
        if (crossed.Collider->IsTrigger()) continue;
        hit = crossed;
        break;
    }
    ShowBeam(hit ? hit->Point : from + along * MaxLength, hit.has_value(), hit ? hit->Normal : Vec3(0));
    // A standing game is no time for burning.
    if (!hit || Time::Delta() <= 0) return;
    if (const Ref<HitEntity> victim = hit->Collider->FindInParents<HitEntity>()) {
        Strike(*victim, DamageType::Energy, hit->Point);
    }
}

void LaserBeam::OnCreate() {
    PowerWeapon::OnCreate();
    if (!Laser) Laser = Find<LineRenderer>();
    Effects = FindAllInChildren<ParticleSystem>(Inactive::Include);
    if (HitEffect) {
        Hit = HitEffect->FindAllInChildren<ParticleSystem>(Inactive::Include);
        std::erase_if(Effects,
                      [&](const Ref<ParticleSystem>& system) { return std::ranges::find(Hit, system) != Hit.end(); });
    }
}

void LaserBeam::OnFrame() {
    // The beam's texture repeats along its length, as long as last frame's beam.
    if (Laser && Laser->SharedMaterial) Laser->SharedMaterial->TextureScale = {Length.x, Length.y};
    if (!Laser || UpdateSaver) return;
    RayPower::OnFrame();
}

void LaserBeam::ShowBeam(Vec3 end, bool hit, Vec3 normal) {
    const Vec3 from = GetTransform().Position();
    Laser->UseWorldSpace = true;
    Laser->Positions = {from, end};
    if (HitEffect) HitEffect->GetTransform().SetPose(end + normal * HitOffset, NoRotation);
    for (const Ref<ParticleSystem>& system : hit ? Effects : Hit) {
        if (!system) continue;
        if (hit && !system->IsPlaying()) system->Play(false);
        if (!hit && system->IsPlaying()) system->Stop(false);
    }
    if (hit) {
        for (const Ref<ParticleSystem>& system : Hit) {
            if (system && !system->IsPlaying()) system->Play(false);
        }
    }
    const float length = Distance(from, end);
    Length.x = MainTextureLength * length;
    Length.z = NoiseTextureLength * length;
    if (!Laser->IsEnabled() && !LaserSaver) {
        LaserSaver = true;
        Laser->SetEnabled(true);
    }
}

void LaserBeam::DisablePrepare() {
    if (Laser) Laser->SetEnabled(false);
    UpdateSaver = true;
    for (const auto* systems : {&Effects, &Hit}) {
        for (const Ref<ParticleSystem>& system : *systems) {
            if (system && system->IsPlaying()) system->Stop(false);
        }
    }
}

// ---- Throws

void ThrownPower::OnFirstFrame() {
    // A throw that meets nobody does not fly on for ever.
    Destroy(GetObject(), MissLifeTime);
}

void ThrownPower::OnTriggerEnter(Collider& other) {
    if (spent) return;
    SceneObject& touched = other.GetObject();
    if (DebugLog) Log::Info("{}", touched.Layer());
    if (Intercept(touched)) return;
    if (!StoppedBy.Contains(touched.Layer())) return;
    if (DebugLog) Log::Info("{}", touched.Name());
    currentOwner = Attacker();
    const Ref<HitEntity> victim = other.FindInParents<HitEntity>();
    if (victim && touched.Tag() != Tags::Player) {
        Strike(*victim, WeaponDamageType, touched.GetTransform().Position());
    } else if (BreakEffect) {
        // A throw that meets a wall bursts against it rather than vanishing in the air.
        Destroy(Instantiate(*BreakEffect, {.Position = GetTransform().Position()}), BreakEffectTime);
    }
    spent = true;
    Destroy(GetObject());
}

bool BallonThrowController::Intercept(SceneObject& other) {
    if (EnableDisableDebugsLogs::EnableDebugLogs()) {
        Log::Info("{} <:#_Damge by someone {}", other.Layer(), other.Name());
    }
    if (other.Tag() == zombieTag) return true;
    if (const Ref<Enemy::ZombieHealth> zombie = other.FindInParents<Enemy::ZombieHealth>()) {
        if (zombie->GetObject().Tag() != zombieTag) zombie->TakeDamage(Damage);
        return true;  // the balloon flies on
    }
    return false;
}

}  // namespace Game::Weapons

namespace Game {

void NetThrowController::OnTriggerEnter(Collider& other) {
    const bool debug = EnableDisableDebugsLogs::EnableDebugLogs();
    if (debug) Log::Info("{}", other.GetObject().Layer());
    // Another throw, a sensor volume or the thrower himself is nothing for the net to catch on.
    if (other.GetObject().Layer() == Layer::ThrownPowers || other.IsTrigger() ||
        other.GetObject().Tag() == Tags::Player) {
        return;
    }
    if (debug) Log::Info("{}", other.GetObject().Name());
    Destroy(GetObject());
}

}  // namespace Game
