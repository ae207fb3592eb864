#include "content/npc/NpcTemplates.h"
#include "content/powers/PowerEffects.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/powers/EffectDifferentiator.h"
#include "game/weapons/powers/PowerGuidedMove.h"
#include "tests/scenarios/powers/AbilitiesScene.h"

namespace Game::Scenarios {
namespace {

/// Someone to burn: a standing body that only takes hits.
class Dummy final : public HitEntity {};

/// The street with a man standing ahead of the hero, facing him.
class PowerWeapons : public AbilitiesScene {
protected:
    enum Power { Laser = 0, Flame = 1, Web = 2, Balloon = 3, Bubble = 4 };

    PowerWeapons() {
        victim = &PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), Ahead(5),
                                                      LookRotation(-player->GetTransform().Forward()));
        status = victim->Find<Enemy::BaseNPC>()->StatusNpc;
        AdvanceSeconds(0.3);
    }

    /// The power's effect where the hero's motor makes it: a beam hangs from its point on him, aimed at `at`; a throw
    /// leaves his hand for the nearest person.
    SceneObject& Unleash(Power power, Vec3 at) {
        const char* name = power == Laser ? "LaserPoint" : power == Flame ? "FlamePoint" : "ThrowPoint";
        const Transform& point = FindObject(name)->GetTransform();
        const Quat aim = LookRotation(at - point.Position());
        SceneObject& effect = Instantiate(*Content::Powers::PowerEffectTemplates()[power],
                                          {.Position = point.Position(), .Rotation = aim});
        if (power <= Flame) {
            effect.GetTransform().SetParent(point.Parent());
            Destroy(effect, 4.5f);
        } else {
            effect.Find<Weapons::PowerGuidedMove>()->target = victim->GetTransform();
        }
        return effect;
    }

    Vec3 Chest() const { return victim->GetTransform().Position() + Vec3(0, 1.2f, 0); }

    /// A body that stands where it is put, whatever burns it.
    Dummy& PlaceDummy(float metres) {
        SceneObject& body = SceneObject::Create("Dummy");
        body.SetLayer(Layer::Character);
        body.GetTransform().SetPosition(Ahead(metres));
        CapsuleCollider& capsule = body.Add<CapsuleCollider>();
        capsule.SetHeight(1.9f);
        capsule.SetRadius(0.35f);
        capsule.SetCenter({0, 0.95f, 0});
        Dummy& dummy = body.Add<Dummy>();
        dummy.Initialization();
        PoolManager::Instance().ReturnToPool(*victim);  // the passer-by is not needed
        victim = &body;
        status = dummy;
        return dummy;
    }

    /// The power mark that shows on the ragdoll lying nearest `where`, by its name, or "none".
    static std::string MarkShown(Vec3 where) {
        Ref<Weapons::EffectDifferentiator> nearest;
        for (const Ref<Weapons::EffectDifferentiator>& marks : FindAllInScene<Weapons::EffectDifferentiator>()) {
            if (!nearest || Distance(marks->GetTransform().Position(), where) <
                                Distance(nearest->GetTransform().Position(), where)) {
                nearest = marks;
            }
        }
        if (!nearest) return "none";
        for (const Ref<SceneObject>& effect : nearest->effects) {
            if (effect && effect->IsActive()) return effect->Name();
        }
        return "none";
    }

    SceneObject* victim = nullptr;
    Ref<HitEntity> status;
};

TEST_F(PowerWeapons, TheLaserBurnsTheManItTouchesEveryFrameButNotWhileTheGameIsPaused) {
    PlaceDummy(6);
    AdvanceFrames(2);
    SceneObject& beam = Unleash(Laser, Chest());
    AdvanceFrames(2);
    const float afterTwo = status->Health.Current;
    EXPECT_LT(afterTwo, status->Health.Max) << "it burns from the first frames";
    EXPECT_EQ(status->LastDamageType, DamageType::Energy);
    EXPECT_EQ(status->LastHitOwner, Ref<HitEntity>(player)) << "in the player's name";
    EXPECT_EQ(beam.Find<LineRenderer>()->Positions.size(), 2u) << "a line from his eyes";

    Time::SetScale(0);
    AdvanceFrames(10);
    EXPECT_FLOAT_EQ(status->Health.Current, afterTwo) << "a paused game burns nobody";
    Time::SetScale(1);
    EXPECT_TRUE(AdvanceUntil([&] { return status->Dead; }, 4.5)) << "he burns down within the beam's time";
    AdvanceSeconds(4.5);
    EXPECT_FALSE(FindObject("LaserEyes(Clone)")) << "the beam is gone after its time";
}

TEST_F(PowerWeapons, TheFlameBurnsWithinItsReachOnly) {
    PlaceDummy(12);
    AdvanceFrames(2);
    Unleash(Flame, Chest());
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max) << "twelve metres is out of its reach";
    victim->GetTransform().SetPosition(Ahead(4));
    AdvanceFrames(2);
    Unleash(Flame, Chest());
    EXPECT_TRUE(AdvanceUntil([&] { return status->Dead; }, 4.5));
}

TEST_F(PowerWeapons, EachThrowHomesInOnTheManAndShowsOnHimAsHeFalls) {
    struct Case {
        Power Thrown;
        DamageType Kind;
        const char* Mark;
    };
    float sideways = 0;
    for (const Case& c : {Case{Web, DamageType::Net, "NetWrap"}, Case{Balloon, DamageType::Ballon, "Balloon"},
                          Case{Bubble, DamageType::Bubble, "Bubble"}}) {
        SCOPED_TRACE(c.Mark);
        // He stands aside, each man a little farther: only homing brings the throw to him.
        sideways += 3;
        victim->GetTransform().SetPosition(Ahead(7) + player->GetTransform().Right() * sideways);
        AdvanceFrames(2);
        Unleash(c.Thrown, Ahead(10));
        Vec3 fell;
        ASSERT_TRUE(AdvanceUntil(
            [&] {
                if (!status->Dead) fell = victim->GetTransform().Position();
                return status->Dead;
            },
            5));
        EXPECT_EQ(status->LastDamageType, c.Kind);
        AdvanceFrames(1);
        EXPECT_EQ(MarkShown(fell), c.Mark);
        // The next man.
        victim = &PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), Ahead(5),
                                                      LookRotation(-player->GetTransform().Forward()));
        status = victim->Find<Enemy::BaseNPC>()->StatusNpc;
    }
}

}  // namespace
}  // namespace Game::Scenarios
