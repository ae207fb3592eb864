/*
 * Checks how a body takes contacts, fast moves, melee input and hits. Contacts are handed straight
 * to HumanContact with chosen speeds and normals, so no physics collision has to be staged. Being
 * knocked down means the body's object is switched off while a ragdoll takes its place, and that
 * is what the tests look for. The fixture therefore prepares a pool manager, a wake-up template
 * and a ragdoll.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "game/character/body/Human.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/ragdoll/RagdollWakeUper.h"
#include "game/npc/registry/EntityManager.h"
#include "game/weapons/controller/WeaponController.h"
#include "game/weapons/melee/MeleeWeapon.h"
#include "game/weapons/ranged/RangedWeapon.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// A body that is not the player, which can be handed a ragdoll to fall into.
class Walker final : public Human {
public:
    using Human::HumanContact;

    // Fills the inherited slot directly, so that a fall uses this ragdoll.
    void GiveRagdoll(SceneObject& ragdoll) { currentRagdoll = ragdoll; }
};

class Bodies : public Harness::WorldTest {
protected:
    Bodies() {
        SceneObject::Create("Pools").Add<PoolManager>();
        SceneObject& model = body.AddChild("Model");
        // The same chain of names as in the ragdoll below, so the two skeletons correspond.
        model.AddChild("metarig").AddChild("rig:Hips");
        walker.rootModel = model;
        walker.RagdollWakeUper = &Template("WakeUper", [](SceneObject& root) { root.Add<Enemy::RagdollWakeUper>(); });
        walker.Initialization();
        walker.GiveRagdoll(ragdoll);
        other.SetLayer(Layer::SimpleStaticObject);
    }

    /// A contact whose normal points at the walker, with the other side moving at `velocity` relative to it.
    void Touch(Vec3 velocity, Vec3 normal, SceneObject& by) {
        // The contact only views this local point through a span, so it is valid just for the
        // length of the call.
        const ContactPoint point{Vec3(0, 1, 0), normal, 0, nullptr, by.Find<Collider>()};
        walker.HumanContact(Contact{nullptr, by.Find<Collider>(), std::span(&point, 1), Vec3(0), velocity});
    }

    bool KnockedDown() const { return !body.IsActive(); }

    SceneObject& body = SceneObject::Create("Walker");
    Walker& walker = body.Add<Walker>();
    SceneObject& ragdoll = []() -> SceneObject& {
        SceneObject& made = SceneObject::Create("Ragdoll");
        made.AddChild("metarig").AddChild("rig:Hips");
        // Off until a fall needs it.
        made.SetActive(false);
        return made;
    }();
    SceneObject& other = []() -> SceneObject& {
        SceneObject& made = SceneObject::Create("Wall");
        made.Add<BoxCollider>();
        return made;
    }();
};

TEST_F(Bodies, ContactsHurtByTheirImpactWhenItReachesTheThresholdAndKnockDown) {
    struct Case {
        const char* what;
        Vec3 velocity;  // of the other side, the walker facing +z
        int layer;
        float expectedDamage;
    };
    // The same speed weighs differently by direction and layer: 6 from behind counts double and
    // gives 12, a vehicle at 4 counts three times and gives 12, while 6 head-on stays 6, below the
    // threshold, and does nothing.
    const Case cases[] = {
        {"head-on at 6", Vec3(0, 0, -6), Layer::SimpleStaticObject, 0},
        {"from behind at 6", Vec3(0, 0, 6), Layer::SimpleStaticObject, 12},
        {"a vehicle at 4", Vec3(-4, 0, 0), Layer::BigDynamic, 12},
        {"separating at 12", Vec3(12, 0, 0), Layer::SimpleStaticObject, 12},
    };
    for (const Case& c : cases) {
        // Each case starts with full health and an active body; otherwise the damage and the fall
        // of the previous case would carry over.
        walker.Initialization();
        body.SetActive(true);
        other.SetLayer(c.layer);
        // An approaching side moves along the normal. In the separating case the velocity is +x
        // and the normal -x, so the sides move apart, yet the impact counts by its size.
        const Vec3 normal = c.velocity.x > 0 ? Vec3(-1, 0, 0) : Normalized(c.velocity);
        Touch(c.velocity, normal, other);
        EXPECT_FLOAT_EQ(100 - walker.Health.Current, c.expectedDamage) << c.what;
        EXPECT_EQ(KnockedDown(), c.expectedDamage > 0) << c.what;
    }
}

TEST_F(Bodies, InvulnerabilityRequestsNestAndKeepOnlyTheKnockDownAway) {
    walker.SetRDCollInvul(true);
    walker.SetRDCollInvul(true);
    // Two requests less one release leaves one, so the protection still holds.
    walker.SetRDCollInvul(false);
    EXPECT_TRUE(walker.RDCollInvul());
    Touch(Vec3(0, 0, -20), Vec3(0, 0, -1), other);
    // The damage of 20 goes through in full; only the fall is held off.
    EXPECT_EQ(walker.Health.Current, 80);
    EXPECT_FALSE(KnockedDown());

    walker.SetRDCollInvul(false);
    // One release more than there were requests. The count must not go below zero, or the single
    // request that follows would not be enough to protect again.
    walker.SetRDCollInvul(false);
    EXPECT_FALSE(walker.RDCollInvul());
    walker.SetRDFullInvul(true);
    EXPECT_TRUE(walker.RDFullInvul());
    // Full protection is the collision and explosion requests together, so releasing one ends it
    // and leaves the other standing.
    walker.SetRDCollInvul(false);
    EXPECT_FALSE(walker.RDFullInvul());
    EXPECT_TRUE(walker.RDExpInvul());
}

TEST_F(Bodies, OnlyAFastHorizontalMoveAfterTheFirstTwoSecondsKnocksDown) {
    // Moves in one jump, then lets a second pass. It stops once the body is down, since a body
    // that is switched off has nothing more to show.
    auto moveEachSecond = [&](Vec3 step, int seconds) {
        for (int second = 0; second < seconds && body.IsActive(); ++second) {
            body.GetTransform().Move(step);
            AdvanceSeconds(1);
        }
    };
    // This has to come first, because the two seconds of grace run from the start. The same move
    // is repeated at the end and then knocks the body down.
    moveEachSecond(Vec3(25, 0, 0), 2);
    EXPECT_FALSE(KnockedDown());
    // The grace is over by now, so the body stays up because the move is vertical.
    moveEachSecond(Vec3(0, -25, 0), 2);
    EXPECT_FALSE(KnockedDown());
    moveEachSecond(Vec3(25, 0, 0), 2);
    EXPECT_TRUE(KnockedDown());
}

TEST_F(Bodies, AMeleeBlowDuringTheCooldownAimsButDoesNotAttack) {
    Weapons::WeaponController& holder = body.Add<Weapons::WeaponController>();
    Weapons::MeleeWeapon& fists = body.AddChild("Fists").Add<Weapons::MeleeWeapon>();
    fists.MeleeAnimations = {{.AnimationState = MeleeAttackState::PunchLeft1}};
    holder.Weapons = {fists};
    holder.Initialization();
    walker.ScriptsInitialization();

    const AttackState first = walker.UpdateAttackState(true);
    EXPECT_TRUE(first.CanAttack);
    EXPECT_GE(static_cast<int>(first.MeleeAttackState), 0);
    // Starts the cooldown by hand, as if a blow had just landed.
    fists.lastAttackTime = Time::Now();
    const AttackState cooling = walker.UpdateAttackState(true);
    EXPECT_TRUE(cooling.Aim);
    EXPECT_FALSE(cooling.CanAttack);
    // Idle stands for aiming while waiting to strike, as opposed to None below, when no attack is
    // asked for.
    EXPECT_EQ(cooling.MeleeAttackState, MeleeAttackState::Idle);
    const AttackState idle = walker.UpdateAttackState(false);
    EXPECT_FALSE(idle.Aim);
    EXPECT_EQ(idle.MeleeAttackState, MeleeAttackState::None);
}

TEST_F(Bodies, AHitWithAnAttackerAlarmsTheSurroundings) {
    Walker& attacker = SceneObject::Create("Attacker").Add<Walker>();
    std::vector<float> ranges;
    EntityManager::Instance().Alarm.Add(
        [&](const Ref<HitEntity>&, const Ref<HitEntity>&, Vec3, float range) { ranges.push_back(range); });
    walker.OnHit(DamageType::Bullet, attacker, 5, Vec3(0), Vec3(0));
    // With no attacker there is no alarm, so the list must hold just the one range from the first
    // hit.
    walker.OnHit(DamageType::Bullet, nullptr, 5, Vec3(0), Vec3(0));
    EXPECT_THAT(ranges, testing::ElementsAre(Human::AlarmShoutRange));
}

}  // namespace
}  // namespace Game
