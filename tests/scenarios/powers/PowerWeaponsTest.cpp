#include "content/npc/NpcTemplates.h"
#include "content/powers/PowerEffects.h"
#include "engine/canvas/Label.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "game/core/Layers.h"
#include "game/core/pools/PoolManager.h"
#include "game/npc/shell/BaseNPC.h"
#include "game/npc/status/BaseStatusNPC.h"
#include "game/weapons/powers/EffectDifferentiator.h"
#include "game/weapons/powers/PowerGuidedMove.h"
#include "game/weapons/powers/PowerWeapons.h"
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

    /// The power bought and equipped, then worked from its own button on the game screen: a beam hangs from the
    /// hero's head, a throw leaves his hand for the nearest person. Returns the effect that came of it.
    SceneObject& Unleash(Power power) {
        static constexpr const char* Items[] = {"Laser Eyes", "Flame Breath", "Web Net", "Balloon", "Bubble"};
        static constexpr const char* Buttons[] = {"Laser", "Flame", "Webthrow", "Ballonthrow", "Bubblethrow"};
        static constexpr const char* Effects[] = {"LaserEyes(Clone)", "FlameBreath(Clone)", "WebNet(Clone)",
                                                  "Balloon(Clone)", "Bubble(Clone)"};
        Grant(Items[power]);
        AdvanceFrames(2);
        EXPECT_TRUE(Shows(Buttons[power])) << "equipping shows its button";
        fingers.Tap(ButtonAt(Buttons[power]));
        Ref<SceneObject> effect;
        EXPECT_TRUE(AdvanceUntil([&] { return bool(effect = FindObject(Effects[power])); }, 1.5))
            << Buttons[power] << " makes its effect";
        if (!effect) throw std::logic_error("No effect");
        return *effect;
    }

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
    SceneObject& beam = Unleash(Laser);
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
    Unleash(Flame);
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(status->Health.Current, status->Health.Max) << "twelve metres is out of its reach";
    victim->GetTransform().SetPosition(Ahead(4));
    EXPECT_TRUE(AdvanceUntil([&] { return status->Dead; }, 3.4)) << "within reach, before the jet goes out";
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
        // He stands aside, each man a little farther: only homing brings the throw to him. To the left, where no
        // lamp post stands in the way: a post stops a throw as a wall does.
        sideways += 3;
        victim->GetTransform().SetPosition(Ahead(7) - player->GetTransform().Right() * sideways);
        AdvanceFrames(2);
        Unleash(c.Thrown);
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
        AdvanceSeconds(1.5);  // his hand is free again
        // The next man.
        victim = &PoolManager::Instance().GetFromPool(Content::Npc::CitizenTemplate(), Ahead(5),
                                                      LookRotation(-player->GetTransform().Forward()));
        status = victim->Find<Enemy::BaseNPC>()->StatusNpc;
    }
}

TEST_F(PowerWeapons, AThrowCountsDownOnItsButtonToReadyAndRefusesUntilThen) {
    Unleash(Web);
    const Ref<SceneObject> text = FindObject("Controls/Character/OnGroundControls/Abilities/Webthrow/" +
                                             std::string(Content::Powers::ThrowTimerName) + "/Text");
    ASSERT_TRUE(text);
    const Label& label = *text->Find<Label>();
    AdvanceSeconds(2.5);
    EXPECT_THAT(label.Text(), testing::MatchesRegex("0:2[6-9]")) << "the countdown runs on the button";
    const size_t nets = FindAllInScene<Weapons::NetThrowController>().size();
    fingers.Tap(ButtonAt("Webthrow"));
    AdvanceSeconds(1.5);
    EXPECT_EQ(FindAllInScene<Weapons::NetThrowController>().size(), nets) << "no second net while it counts";
    EXPECT_TRUE(AdvanceUntil([&] { return label.Text() == "Ready"; }, 29));
    fingers.Tap(ButtonAt("Webthrow"));
    EXPECT_TRUE(AdvanceUntil([&] { return FindAllInScene<Weapons::NetThrowController>().size() > nets; }, 1.5))
        << "ready, the button throws again";
}

}  // namespace
}  // namespace Game::Scenarios
