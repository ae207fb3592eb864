#pragma once

#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/weapons/aiming/TargetManager.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/support/WorldTest.h"

namespace Game::Weapons {

/// Anything that takes hits, standing on its own capsule.
class Target final : public HitEntity {};

/// A world with pools, factions, the aiming service and room to stand people and guns in.
class WeaponBench : public Harness::WorldTest {
protected:
    WeaponBench() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject::Create("Factions").Add<Factions::FactionsManager>();
        aiming = &SceneObject::Create("TargetManager").Add<TargetManager>();
        AdvanceFrames(1);
    }

    static Target& PlaceTarget(std::string name, Vec3 at, Factions::Faction faction = Factions::Faction::NoneFaction) {
        SceneObject& body = SceneObject::Create(std::move(name));
        body.SetLayer(Layer::Character);
        body.GetTransform().SetPosition(at);
        CapsuleCollider& capsule = body.Add<CapsuleCollider>();
        capsule.SetHeight(1.8f);
        capsule.SetRadius(0.3f);
        capsule.SetCenter({0, 0.9f, 0});
        Target& target = body.Add<Target>();
        target.Faction = faction;
        target.Initialization();
        return target;
    }

    /// A gun held by `owner` at chest height, its muzzle along +z, that applies its hits as the holder would.
    static RangedWeapon& GunFor(Target& owner) {
        SceneObject& gun = owner.GetObject().AddChild("Gun", {0, 1.3f, 0.4f});
        gun.AddChild(RangedWeapon::MuzzleName, {0, 0, 0.2f});
        RangedWeapon& weapon = gun.Add<RangedWeapon>();
        weapon.Damage = 10;
        weapon.AttackDelay = 0.2f;
        weapon.AttackDistance = 50;
        weapon.AmmoCartridgeCapacity = 10;
        weapon.AmmoOutOfCartridgeCount = 100;
        weapon.Init();
        weapon.InflictDamageEvent = [](Weapon& used, const Ref<HitEntity>& by, const Ref<HitEntity>& victim, Vec3 at,
                                       Vec3 along, float piercing) {
            victim->OnHit(used.WeaponDamageType, by, used.Damage, at, along, piercing, true);
        };
        return weapon;
    }

    TargetManager* aiming = nullptr;
};

}  // namespace Game::Weapons
