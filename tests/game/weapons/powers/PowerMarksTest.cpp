#include "game/weapons/powers/EffectDifferentiator.h"
#include "tests/support/WorldTest.h"

namespace Game::Weapons {
namespace {

/// Counts how often its object goes off, as a burst's sparks and pop would.
class GoesOff final : public Component {
public:
    int times = 0;

private:
    void OnEnable() override { ++times; }
};

/// A body lying in the street with the marks of every power on it, put away and taken out again as a pool does.
class PowerMarks : public Harness::WorldTest {
protected:
    PowerMarks() {
        body.SetActive(false);
        SceneObject& marks = body.AddChild("PowerMarks", {0, 0.9f, 0});
        selector = &marks.Add<EffectDifferentiator>();
        selector->BallonStartPos = {0, 0.4f, 0};
        selector->BubbleStartPos = {0, 0.1f, 0};
        for (const char* name : {"Scorched", "NetWrap", "Balloon", "Bubble"}) {
            selector->effects.push_back(marks.AddChild(name));
        }
        selector->effects[2]->GetTransform().SetLocalPosition(selector->BallonStartPos);
        selector->effects[3]->GetTransform().SetLocalPosition(selector->BubbleStartPos);
        SceneObject& burst = marks.AddChild("Burst");
        pops = &burst.Add<GoesOff>();
        burst.SetActive(false);
        selector->DisableEffects = {burst};
    }

    /// Knocked down at `at` by the power of that mark, as the status does.
    void KnockDown(int type, Vec3 at) {
        body.GetTransform().SetPosition(at);
        selector->type = type;
        body.SetActive(true);
        selector->isActualSpawm = true;
    }

    std::vector<std::string> Showing() const {
        std::vector<std::string> shown;
        for (const Ref<SceneObject>& effect : selector->effects) {
            if (effect->IsActive()) shown.push_back(effect->Name());
        }
        return shown;
    }

    SceneObject& body = SceneObject::Create("Ragdoll");
    EffectDifferentiator* selector = nullptr;
    GoesOff* pops = nullptr;
};

TEST_F(PowerMarks, EachPowerShowsAloneAndABalloonOrBubbleBurstsWhereItHasFloatedToEveryTimeTheBodyGoes) {
    KnockDown(1, Vec3(0));
    EXPECT_THAT(Showing(), testing::ElementsAre("NetWrap"));
    body.SetActive(false);
    EXPECT_EQ(pops->times, 0) << "a net leaves nothing behind";

    struct Case {
        int Type;
        const char* Mark;
        Vec3 LiesAt;
    };
    int bursts = 0;
    for (const Case& c :
         {Case{2, "Balloon", Vec3(10, 0, 0)}, Case{3, "Bubble", Vec3(-20, 0, 5)}, Case{2, "Balloon", Vec3(0, 0, 30)}}) {
        SCOPED_TRACE(c.Mark);
        KnockDown(c.Type, c.LiesAt);
        EXPECT_THAT(Showing(), testing::ElementsAre(c.Mark));
        Transform& floating = selector->effects[c.Type]->GetTransform();
        floating.Move(Vec3(0, 3, 0));  // it rises while he lies
        const Vec3 ended = floating.Position();
        body.SetActive(false);
        EXPECT_EQ(pops->times, ++bursts) << "it bursts each time the body goes";
        const Transform& burst = pops->GetTransform();
        EXPECT_FALSE(burst.Parent()) << "left in the street";
        EXPECT_THAT(burst.Position(), Harness::IsNear(ended, 0.01f)) << "where it had floated to";
        EXPECT_THAT(floating.LocalPosition(),
                    Harness::IsNear(c.Type == 2 ? selector->BallonStartPos : selector->BubbleStartPos));
    }

    // The plain mark is left as it stands; the others go.
    selector->effects[0]->SetActive(true);
    selector->effects[2]->SetActive(true);
    KnockDown(0, Vec3(0));
    EXPECT_THAT(Showing(), testing::ElementsAre("Scorched"));
}

}  // namespace
}  // namespace Game::Weapons
