/*
 * Checks shots and explosions against targets standing at known places. Casts sends a 30 m ray
 * along z and reads how the thing it meets is classed, which depends on faction, on death and on
 * whose body it is. Blasts takes an explosion from the pool, sets it off through Init and then
 * reads the health that is left. Expected distances run to the surface of a collider, not to the
 * position of its object.
 */
#include "game/weapons/explosions/Explosion.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

using Factions::Faction;

class Casts : public WeaponBench {
protected:
    Target& shooter = PlaceTarget("Shooter", Vec3(0), Faction::Police);
    // The result comes back by reference. The tests read each one before the next shot, so they do
    // not depend on an earlier result staying as it was.
    const CastResult& Shoot(Vec3 from) { return aiming->ShootFromAt(shooter, from, Vec3(0, 0, 1), 30); }
};

TEST_F(Casts, AShotReportsAStrangerAsAnEnemyAndAFriendOrItsOwnBodyAsMerelyHit) {
    const CastResult& missed = Shoot(Vec3(0, 1, 1));
    EXPECT_EQ(missed.TargetType, TargetType::None);
    EXPECT_FLOAT_EQ(missed.RayLength, 30);
    // A miss still reports a position, the far end of the ray: 1 + 30 = 31 along z.
    EXPECT_THAT(missed.HitPosition, Harness::IsNear(Vec3(0, 1, 31)));

    Target& stranger = PlaceTarget("Stranger", Vec3(0, 0, 10), Faction::Gang);
    const CastResult& enemy = Shoot(Vec3(0, 1, 1));
    EXPECT_EQ(enemy.TargetType, TargetType::Enemy);
    EXPECT_EQ(enemy.HitEntity, Ref<HitEntity>(stranger));
    // The ray starts at z = 1 and the capsule's surface lies 0.3 m before its axis at 10, so 10 -
    // 0.3 - 1 = 8.7.
    EXPECT_NEAR(enemy.RayLength, 8.7f, 0.01f);

    stranger.Faction = Faction::Police;
    EXPECT_EQ(Shoot(Vec3(0, 1, 1)).TargetType, TargetType::Default) << "a colleague";
    stranger.Dead = true;
    // Back in the hostile faction, so that being dead is the one thing left to explain the weaker
    // result.
    stranger.Faction = Faction::Gang;
    EXPECT_EQ(Shoot(Vec3(0, 1, 1)).TargetType, TargetType::Default) << "the dead";

    const CastResult& own = Shoot(Vec3(0, 1, -2));
    EXPECT_EQ(own.TargetType, TargetType::Default);
    EXPECT_FALSE(own.HitEntity) << "his own body stops the shot but is no target";
}

/// A blast of 100 at its centre over 10 m, pushing nothing, ready in the pool.
class Blasts : public WeaponBench {
protected:
    // A negative damage selects the Init that takes no numbers, and the range is then ignored. The
    // blast returns to its pool during the call, so the reference handed back is to an inactive
    // object.
    Explosion& SetOff(Vec3 at, float damage = -1, float range = -1) {
        const SceneObject& prefab = Template("TestBlast", [](SceneObject& root) {
            Explosion& blast = root.Add<Explosion>();
            blast.AffectedLayerMask = {Layer::Character};
            // Characters are not among the blockers, so targets standing in a row do not shield
            // one another.
            blast.ExplosionBlockerLayerMask = {Layer::SimpleStaticObject};
        });
        Explosion& blast = *PoolManager::Instance().GetFromPool(prefab, at, NoRotation).Find<Explosion>();
        if (damage < 0) {
            blast.Init(nullptr, {});
        } else {
            blast.Init(nullptr, damage, range, {});
        }
        return blast;
    }
};

TEST_F(Blasts, DamageFallsOffStraightFromTheCentreToTheEdge) {
    struct Case {
        float distance, expectHealth;
    };
    std::vector<std::pair<Target*, float>> placed;
    // Less the 0.3 m radius, the distances are 0, 5 and 10 of a 10 m range. The damage is
    // therefore 100, 50 and 0, and the health left is 0, 50 and 100.
    for (const Case& c : {Case{0, 0}, Case{5.3f, 50}, Case{10.3f, 100}}) {
        // The nearest point of a 0.3 m capsule lies 0.3 m short of its axis.
        placed.push_back({&PlaceTarget("At" + std::to_string(c.distance), Vec3(c.distance, 0, 0)), c.expectHealth});
    }
    SetOff(Vec3(0, 0.9f, 0));
    for (const auto& [target, health] : placed) EXPECT_NEAR(target->Health.Current, health, 0.5f) << target->Name();
}

TEST_F(Blasts, AnEntityOfSeveralCollidersIsHurtOnceAndAWallShieldsWhoIsBehindIt) {
    Target& big = PlaceTarget("Big", Vec3(0, 0, 5));
    for (const float x : {-0.5f, 0.5f}) {
        SceneObject& limb = big.GetObject().AddChild("Limb", {x, 1, 0});
        limb.SetLayer(Layer::Character);
        limb.Add<SphereCollider>().SetRadius(0.3f);
    }
    Target& sheltered = PlaceTarget("Sheltered", Vec3(0, 0, -4));
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.GetTransform().SetPosition(Vec3(0, 1, -2));
    wall.Add<BoxCollider>().SetSize({4, 3, 0.3f});
    SetOff(Vec3(0, 1, 0));
    // The nearest surface is 4.7 m away, so one hit takes about 53 and leaves about 47. A second
    // hit through a limb would bring him well below 40.
    EXPECT_GT(big.Health.Current, 40);
    EXPECT_LT(big.Health.Current, 100);
    EXPECT_FLOAT_EQ(sheltered.Health.Current, 100);
}

TEST_F(Blasts, ABlastTakenAgainHasItsTemplatesDamageAndRangeBack) {
    Explosion& first = SetOff(Vec3(0, 50, 0), 400, 30);
    EXPECT_FALSE(first.GetObject().IsActive()) << "back in its pool at once";
    Explosion* again = nullptr;
    // The pool may hand out another copy first, so a few takes are allowed until the same one
    // returns.
    for (int take = 0; take < 3 && again != &first; ++take) again = &SetOff(Vec3(0, 50, 0));
    ASSERT_EQ(again, &first);
    // The first use had set 400 and 30 on this very object, so Init without numbers has to put the
    // template's values back.
    EXPECT_FLOAT_EQ(first.MaxDamage, 100);
    EXPECT_FLOAT_EQ(first.ExplosionRange, 10);
    EXPECT_FLOAT_EQ(first.MaxForce, 1000);
}

}  // namespace
}  // namespace Game::Weapons
