/*
 * Builds the small world that the NPC tests share and gives them short ways to act in it. The
 * constructor lays the ground, sets up relations, pools and two pick-up templates, then registers
 * a shooter as the player and runs one frame. Tests take NPCs from the pool with Spawn, hurt them
 * through Shoot as the player, and read the result from the police standing or from the pooled
 * copies left in the scene. The managers are reached through their Instance calls, so objects made
 * here must exist before a test body uses them.
 */
#pragma once

#include <gmock/gmock.h>

#include "content/npc/CityPeople.h"
#include "content/npc/NpcTemplates.h"
#include "engine/physics/Collider.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/save/BaseProfile.h"
#include "game/economy/pickups/PickUpKinds.h"
#include "game/economy/pickups/PickUpManager.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/npc/registry/EntityManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/HumanoidStatusNPC.h"
#include "tests/support/WorldTest.h"

namespace Game::Enemy {

/// Stands in for the player: a damageable thing of the player's faction that the registry knows as the player.
class Shooter final : public HitEntity {};

/// A street of flat ground with the city's relation tables, pools, a money pick-up to drop, and a player who
/// attacks from a distance.
class NpcStreet : public Harness::WorldTest {
protected:
    NpcStreet() {
        BaseProfile::ClearProfile();
        SceneObject::Create("Pools").Add<PoolManager>();
        Content::Npc::AddFactions();
        SceneObject& ground = SceneObject::Create("Ground");
        ground.SetLayer(Layer::Terrain);
        // The box is 1 m thick and centred at -0.5, so its upper face lies at y = 0, the height at
        // which tests place NPCs.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.Add<BoxCollider>().SetSize({200, 1, 200});
        SceneObject& pickUps = SceneObject::Create("PickUps");
        // The object stays inactive while its list is filled, so the manager goes active with both
        // templates already in place.
        pickUps.SetActive(false);
        pickUps.Add<PickUps::PickUpManager>().Pickups = {
            &Template("TestMoney", [](SceneObject& root) { root.Add<PickUps::MoneyPickup>(); }),
            &Template("TestRounds", [](SceneObject& root) {
                root.Add<PickUps::BulletsPickup>().BulletType = Weapons::AmmoTypes::mm9;
            })};
        pickUps.SetActive(true);
        SceneObject& shooterObject = SceneObject::Create("Shooter");
        shooterObject.GetTransform().SetPosition({0, 0, -10});
        player = &shooterObject.Add<Shooter>();
        player->Faction = Factions::Faction::Player;
        // The faction is set before initialization and registration, so both already find a
        // shooter on the player's side.
        player->Initialization();
        EntityManager::Instance().RegisterPlayer(*player);
        AdvanceFrames(1);
    }

    /// A pooled NPC from the template, standing at `at`.
    HumanoidStatusNPC& Spawn(const SceneObject& prefab, Vec3 at = Vec3(0), Quat facing = NoRotation) {
        SceneObject& npc = PoolManager::Instance().GetFromPool(prefab, at, facing);
        return *npc.Find<HumanoidStatusNPC>();
    }
    static const SceneObject& Citizen() { return Content::Npc::CitizenTemplate(); }

    void Shoot(HumanoidStatusNPC& victim, float damage, Vec3 direction = Vec3(0, 0, 1)) {
        // The hit point lies one metre above the victim's origin, and the player is passed as the
        // attacker, which is what makes the damage count as his.
        victim.OnHit(DamageType::Bullet, player, damage, victim.GetTransform().Position() + Vec3(0, 1, 0), direction);
    }

    float Police() const {
        return Factions::FactionsManager::Instance().GetPlayerRelationsValue(Factions::Faction::Police);
    }

    /// The active copies of a template in the scene.
    static std::vector<Ref<SceneObject>> CopiesOf(std::string_view prefab) {
        std::vector<Ref<SceneObject>> found;
        // Copies are matched by the whole name, so "TestMoney" finds "TestMoney(Clone)" but not
        // the template itself.
        const std::string copy = std::string(prefab) + "(Clone)";
        SearchScene(Inactive::Skip, [&](SceneObject& object) {
            if (object.Name() == copy) found.emplace_back(object);
            // Returning false keeps the search going, so all matches are gathered instead of just
            // the first.
            return false;
        });
        return found;
    }
    static std::vector<Ref<SceneObject>> MoneyDropped() { return CopiesOf("TestMoney"); }
    static Ref<Transform> HipsOf(const Ref<SceneObject>& ragdoll) {
        // A null ragdoll gives a null result, so a caller may pass on a ragdoll that has already
        // gone.
        return ragdoll ? ragdoll->GetTransform().FindChild(HumanoidStatusNPC::HipsPath) : nullptr;
    }

    Shooter* player = nullptr;
};

}  // namespace Game::Enemy
