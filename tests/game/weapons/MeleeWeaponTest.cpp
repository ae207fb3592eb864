/*
 * Checks melee blows: when a swing arms its trigger, whom it wounds, and on whose behalf. A blade
 * is taken from the pool, hung on its owner and initialised, and its damage event is wired to pass
 * the damage straight to the victim. The tests then start a blow and move the clock through it. A
 * blow costs 20 of 100 health, so 80 left means exactly one wound.
 */
#include "engine/physics/RigidBody.h"
#include "game/npc/ragdoll/RagdollDamageReciever.h"
#include "game/npc/ragdoll/RagdollStatus.h"
#include "game/weapons/melee/MeleeDamageTrigger.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "tests/game/weapons/WeaponBench.h"

namespace Game::Weapons {
namespace {

using Factions::Faction;

/// A blade in a policeman's hand: one blow of a second, its trigger a box just in front of him.
const SceneObject& BladeTemplate() {
    return Template("TestBlade", [](SceneObject& root) {
        // The box is 0.8 m deep and centred 0.7 m ahead, so it covers z from 0.3 to 1.1 in front
        // of the owner. Victims have to be placed within that span.
        SceneObject& volume = root.AddChild("Edge", {0, 0, 0.7f});
        BoxCollider& box = volume.Add<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({0.4f, 0.4f, 0.8f});
        MeleeDamageTrigger& trigger = volume.Add<MeleeDamageTrigger>();
        MeleeWeapon& blade = root.Add<MeleeWeapon>();
        blade.Damage = 20;
        blade.AttackDelay = 1;
        blade.MeleeAnimations = {{MeleeAttackState::StabRight1, trigger, 1}};
    });
}

class Blades : public WeaponBench {
protected:
    // A body carries the blade, as a person's does, so that its trigger meets what stands still.
    Blades() { cop.GetObject().Add<RigidBody>().SetKinematic(true); }

    // Init is given no owner, so the parent set before it is the blade's one tie to the person
    // holding it. Both are done on every draw because a pooled copy may have belonged to someone
    // else.
    MeleeWeapon& Draw(Target& owner) {
        SceneObject& copy = PoolManager::Instance().GetFromPool(BladeTemplate());
        copy.GetTransform().SetParent(owner.GetTransform(), Keep::LocalPose);
        copy.GetTransform().SetLocalPosition({0, 1, 0});
        MeleeWeapon& blade = *copy.Find<MeleeWeapon>();
        blade.Init();
        // The blade reports whom it struck and this handler does the harm, so without it a blow
        // would leave the victims' health untouched.
        blade.InflictDamageEvent = [](Weapon& used, const Ref<HitEntity>& by, const Ref<HitEntity>& victim, Vec3 at,
                                      Vec3 along,
                                      float) { victim->OnHit(used.WeaponDamageType, by, used.Damage, at, along); };
        return blade;
    }

    static constexpr int Stab = static_cast<int>(MeleeAttackState::StabRight1);
    Target& cop = PlaceTarget("Cop", Vec3(0), Faction::Police);
};

// At a speed of 1.25 the blow of 1 s takes 1 / 1.25 = 0.8 s, and a fifth of that is 0.16 s. The
// checks at 0.13, 0.18, 0.78 and 0.83 s sit just on either side of the two limits.
TEST_F(Blades, ABlowArmsItsTriggerFromAFifthOfItsLengthToItsEndAtTheAttackSpeed) {
    MeleeWeapon& blade = Draw(cop);
    blade.UpdateDelay(1.25f);
    EXPECT_FLOAT_EQ(blade.AttackDelay, 0.8f);
    const Ref<MeleeDamageTrigger> trigger = blade.MeleeAnimations.front().DamageTrigger;
    blade.MeleeAttack(Stab);
    EXPECT_EQ(blade.GetMeleeAttackState(), MeleeAttackState::Idle) << "cooling down";
    AdvanceSeconds(0.13);
    EXPECT_FALSE(trigger->IsArmed());
    AdvanceSeconds(0.05);
    EXPECT_TRUE(trigger->IsArmed()) << "from 0.16 s";
    AdvanceSeconds(0.6);
    EXPECT_TRUE(trigger->IsArmed());
    AdvanceSeconds(0.05);
    EXPECT_FALSE(trigger->IsArmed()) << "until 0.8 s";
}

TEST_F(Blades, ABlowHurtsEachStrangerOnceAndNeverAFriend) {
    MeleeWeapon& blade = Draw(cop);
    Target& thug = PlaceTarget("Thug", Vec3(0.1f, 0, 0.9f), Faction::Gang);
    // The arm ends up at z = 0.7 and the body at 0.9, so the swing meets two colliders of one man.
    // Two wounds would leave him at 60.
    SceneObject& arm = thug.GetObject().AddChild("Arm", {0, 1, -0.2f});
    arm.SetLayer(Layer::Character);
    arm.Add<SphereCollider>().SetRadius(0.15f);
    Target& colleague = PlaceTarget("Colleague", Vec3(-0.1f, 0, 0.9f), Faction::Police);
    blade.MeleeAttack(Stab);
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(thug.Health.Current, 80) << "two of his colliders in the swing, one wound";
    EXPECT_FLOAT_EQ(colleague.Health.Current, 100);
    EXPECT_FLOAT_EQ(cop.Health.Current, 100);
}

// Every bone of a lying body passes its hits on, the head five times over; a blow across several bones is still one
// wound to the body.
TEST_F(Blades, ABlowAcrossTheBonesOfALyingBodyHurtsItOnce) {
    MeleeWeapon& blade = Draw(cop);
    SceneObject& root = SceneObject::Create("Ragdoll");
    root.SetLayer(Layer::Character);
    // Both bones lie inside the blade's reach of 0.3 to 1.1, so one swing touches them together.
    for (const auto& [name, at] : {std::pair{"rig:Hips", Vec3(0, 1, 0.75f)}, std::pair{"rig:Head", Vec3(0, 1, 1)}}) {
        SceneObject& bone = root.AddChild(name, at);
        bone.SetLayer(Layer::Character);
        bone.Add<RigidBody>().SetKinematic(true);
        bone.Add<SphereCollider>().SetRadius(0.12f);
    }
    Enemy::RagdollStatus& body = root.Add<Enemy::RagdollStatus>();
    // The bones are already in place at this point, and the check that follows makes sure both
    // became receivers. Otherwise a single wound below would prove nothing.
    body.Init(100, 100, {}, root, Faction::Gang);
    ASSERT_EQ(body.damageRecievers.size(), 2u);
    blade.MeleeAttack(Stab);
    AdvanceSeconds(1.1);
    // A second wound through the hips would leave 60, and one through the head, at five times 20,
    // would kill.
    EXPECT_FLOAT_EQ(body.Health.Current, 80) << "one wound, not one a bone";
}

TEST_F(Blades, APooledBladeHurtsForWhoeverHoldsItNow) {
    MeleeWeapon& first = Draw(cop);
    PoolManager::Instance().ReturnToPool(first.GetObject());
    Target& thug = PlaceTarget("Thug", Vec3(5, 0, 0), Faction::Gang);
    MeleeWeapon& again = Draw(thug);
    // A fresh copy would have the right owner anyway, so the check below means something only when
    // the policeman's old blade comes back.
    ASSERT_EQ(&again, &first) << "the same copy";
    // The trigger has to name the new holder, since a leftover owner would credit his blows to the
    // policeman and spare the wrong side.
    EXPECT_EQ(again.MeleeAnimations.front().DamageTrigger->owner, Ref<HitEntity>(thug));
}

}  // namespace
}  // namespace Game::Weapons
