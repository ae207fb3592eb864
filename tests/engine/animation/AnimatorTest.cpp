/*
 * Runs animators frame by frame in a test world and reads the result from the bones and from the
 * reported state. The fixture offers a body, an animator on it and an empty graph; each test fills
 * the graph first and only then gives it to the animator. Several tests share one graph between
 * two animators, to show that parameters, time and behaviours belong to the player and not to the
 * graph. Poses are chosen so that each height or offset tells which state, layer or piece of code
 * wrote it.
 */
#include <gmock/gmock.h>

#include "tests/engine/animation/Rig.h"
#include "tests/support/WorldTest.h"

namespace {
using namespace Engine;
using namespace Fixture;
using Harness::IsNear;

/// Remembers which animator it serves and how often it was entered and updated.
class Counting final : public StateBehaviour {
public:
    // Holds the living instances: the constructor adds, the destructor removes. The tests need it
    // because the instances are made out of their sight.
    static inline std::vector<const Counting*> Made;

    Counting() { Made.push_back(this); }
    ~Counting() override { std::erase(Made, this); }

    Ref<Animator> Owner;
    int Enters = 0, Updates = 0;
    // Once true it stays true, so a single call from a second animator is still seen at the end.
    bool ServedAnother = false;

    void OnEnter(Animator& animator, const StateInfo&, int) override {
        // Owner is empty on the first entry, which must not count as a change.
        ServedAnother |= Owner && Owner != &animator;
        Owner = animator;
        ++Enters;
    }
    void OnAdvance(Animator& animator, const StateInfo& state, int) override {
        ServedAnother |= Owner != &animator;
        ++Updates;
        // Behaviours may steer their animator, as a shooting state sets its own pace.
        if (state.NormalizedTime > 0.5f) animator.SetFloat("Pace", 2);
    }
};

class Animating : public Harness::WorldTest {
protected:
    // Members are initialised in the order they are declared, so the body has to stand before the
    // animator that is added to it.
    SceneObject& body = MakeBody();
    Animator& animator = body.Add<Animator>();
    std::shared_ptr<AnimatorGraph> graph = std::make_shared<AnimatorGraph>();

    /// "Idle" holds the hips at height 1, "Crouch" at 0.5; the "Crouch" bool leads from one to the other.
    void BuildStances() {
        graph->AddParameter("Crouch", ParameterKind::Bool);
        graph->AddParameter("Pace", ParameterKind::Float, 1);
        AnimatorLayer& base = graph->AddLayer("Base");
        AnimatorState& idle = base.AddState("Idle", Holding("Hips", {0, 1, 0}));
        idle.SpeedParameter = "Pace";
        idle.AddTransition("Crouch").When("Crouch").Duration = 0;
        base.AddState("Crouch", Holding("Hips", {0, 0.5f, 0}))
            .AddTransition("Idle")
            .When("Crouch", Condition::Test::IsClear);
        // States and transitions are numbered in the order they were added, so this is the way
        // from Crouch back to Idle. With no duration either way, there is no blend, and the hips
        // are at 1 or at 0.5.
        base.States[1].Transitions[0].Duration = 0;
        animator.SetGraph(graph);
    }

    float HipsHeight() { return BoneOf(body, "Hips").LocalPosition().y; }
};

TEST_F(Animating, StatesAreQueriedByNameAndUnknownParametersAreIgnored) {
    BuildStances();
    // Two kinds of mistake: a name the graph lacks, and the right name used as the wrong kind.
    // Neither may start the crouch.
    animator.SetBool("Crouching", true);
    animator.SetFloat("Crouch", 1);
    animator.SetTrigger("Crouch");
    AdvanceFrames(3);
    EXPECT_TRUE(animator.CurrentState(0).Is("Idle"));
    EXPECT_FALSE(animator.Bool("Crouching"));
    EXPECT_EQ(animator.Float("Crouch"), 0);
    EXPECT_EQ(animator.CurrentState(3).Name, "") << "A layer that is not there plays nothing";

    animator.SetBool("Crouch", true);
    AdvanceFrames(2);
    EXPECT_TRUE(animator.CurrentState(0).Is("Crouch"));
    EXPECT_NEAR(HipsHeight(), 0.5f, 1e-5);
    EXPECT_EQ(animator.CurrentClip(0)->Name, "Hold Hips");
}

TEST_F(Animating, ADisabledAnimatorFreezesAndLeavesItsBonesToCode) {
    BuildStances();
    AdvanceSeconds(0.5);
    animator.SetEnabled(false);
    const float time = animator.CurrentState(0).NormalizedTime;
    // Neither stance puts the hips at 3, so a single write by the animator would show.
    BoneOf(body, "Hips").SetLocalPosition({0, 3, 0});
    AdvanceSeconds(0.5);
    EXPECT_EQ(HipsHeight(), 3);
    EXPECT_EQ(animator.CurrentState(0).NormalizedTime, time);

    animator.SetEnabled(true);
    AdvanceFrames(1);
    EXPECT_NEAR(HipsHeight(), 1, 1e-5);
    EXPECT_GT(animator.CurrentState(0).NormalizedTime, time) << "It goes on from where it stood";
}

TEST_F(Animating, RebindingSwappingTheGraphOrSwitchingTheObjectBackOnStartsAfresh) {
    BuildStances();
    // Changes the state and both parameters, so that each line of the check after it has something
    // to find if the restart is incomplete.
    const auto disturb = [&] {
        animator.SetBool("Crouch", true);
        animator.SetFloat("Pace", 3);
        AdvanceSeconds(0.3);
        animator.StopPlayback();  // Changes nothing.
        ASSERT_TRUE(animator.CurrentState(0).Is("Crouch"));
    };
    const auto expectFresh = [&](const char* how) {
        // No frame runs between the restart and this check, so the reset must happen within the
        // call itself, and the time can be compared with exactly 0.
        EXPECT_TRUE(animator.CurrentState(0).Is("Idle")) << how;
        EXPECT_EQ(animator.CurrentState(0).NormalizedTime, 0) << how;
        EXPECT_FALSE(animator.Bool("Crouch")) << how;
        EXPECT_EQ(animator.Float("Pace"), 1) << how;
    };

    disturb();
    body.SetActive(false);
    body.SetActive(true);
    expectFresh("switched off and on");

    disturb();
    animator.Rebind();
    expectFresh("rebound");

    disturb();
    // Even the graph that is already playing starts anew when it is set.
    animator.SetGraph(graph);
    expectFresh("given its graph again");
}

TEST_F(Animating, RebindingFindsBonesThatReplacedTheOldOnes) {
    BuildStances();
    AdvanceFrames(1);
    SceneObject& old = BoneOf(body, "Hips").GetObject();
    // Renaming frees the name for the replacement, while the animator goes on moving the old
    // object until it is bound again.
    old.SetName("Old hips");
    SceneObject& replacement = body.AddChild("Hips", {0, 7, 0});
    AdvanceFrames(1);
    EXPECT_EQ(replacement.GetTransform().LocalPosition().y, 7) << "Bones are found when binding, not every frame";

    animator.Rebind();
    AdvanceFrames(1);
    EXPECT_NEAR(replacement.GetTransform().LocalPosition().y, 1, 1e-5);
    EXPECT_EQ(animator.Bone(BoneRole::Hips).Get(), &replacement.GetTransform());
}

TEST_F(Animating, ACopyOfATemplateAnimatesItsOwnBones) {
    BuildStances();
    const SceneObject& original = Template("Walker", [&](SceneObject& root) {
        // A height of 3 belongs to no stance: the template must keep it, while its copy is moved
        // to 0.5.
        root.AddChild("Hips", {0, 3, 0});
        root.Add<Animator>().SetGraph(graph);
    });
    SceneObject& copy = Instantiate(original);
    copy.Find<Animator>()->SetBool("Crouch", true);
    AdvanceFrames(2);
    EXPECT_NEAR(BoneOf(copy, "Hips").LocalPosition().y, 0.5f, 1e-5);
    EXPECT_EQ(original.GetTransform().FindDescendant("Hips")->LocalPosition().y, 3);
    EXPECT_NEAR(HipsHeight(), 1, 1e-5) << "The graph's other player is not disturbed";
}

TEST_F(Animating, EachAnimatorHasItsOwnBehaviours) {
    graph->AddParameter("Pace", ParameterKind::Float, 1);
    AnimatorState& loop = graph->AddLayer("Base").AddState("Loop", MakeClip("Loop", 1, true));
    loop.SpeedParameter = "Pace";
    loop.AddBehaviour<Counting>();
    animator.SetGraph(graph);
    SceneObject& other = MakeBody("Other");
    other.Add<Animator>().SetGraph(graph);

    AdvanceSeconds(1);
    // One instance for each of the two players; the graph they share must not add one of its own.
    ASSERT_EQ(Counting::Made.size(), 2u);
    for (const Counting* behaviour : Counting::Made) {
        EXPECT_EQ(behaviour->Enters, 1);
        // One update for each frame of the second. The clip loops, but coming round does not enter
        // the state again.
        EXPECT_EQ(behaviour->Updates, 60);
        EXPECT_FALSE(behaviour->ServedAnother);
    }
    EXPECT_EQ(animator.Float("Pace"), 2);
    // The first half second at pace 1 reaches 0.5, the second at pace 2 adds 1, which makes about
    // 1.5; the margin allows for the frame in which the pace changes.
    EXPECT_GT(animator.CurrentState(0).NormalizedTime, 1.4f) << "Sped up by its behaviour";
}

TEST_F(Animating, LayersOverrideTheBonesOfTheirMaskByTheirWeight) {
    // The base layer holds every bone of the chain at x = 1; the upper body layer holds them at x = 5.
    const auto holdAll = [](float x) {
        auto clip = MakeClip("Hold", 1, true);
        for (const char* bone : {"Hips", "Spine", "Chest", "LeftThigh"}) clip->Curves(bone).Position = {{0, {x, 0, 0}}};
        return clip;
    };
    graph->AddLayer("Base").AddState("Stand", holdAll(1));
    AnimatorLayer& upper = graph->AddLayer("Upper body");
    upper.Mask.Entries = {{"Spine"}};
    upper.AddState("Aim", holdAll(5));
    // A state without a clip on the topmost layer must leave the poses below it alone.
    graph->AddLayer("Empty").AddState("Nothing");
    animator.SetGraph(graph);
    AdvanceFrames(1);

    const auto x = [&](const char* bone) { return BoneOf(body, bone).LocalPosition().x; };
    EXPECT_EQ(x("Hips"), 1);
    EXPECT_EQ(x("LeftThigh"), 1);
    EXPECT_EQ(x("Spine"), 5);
    EXPECT_EQ(x("Chest"), 5) << "The mask holds the bones below its entry";

    animator.SetLayerWeight(animator.LayerIndex("Upper body"), 0.25f);
    AdvanceFrames(1);
    // A quarter of the way from 1 to 5: 1 + 0.25 * 4 = 2.
    EXPECT_EQ(x("Chest"), 2);
    EXPECT_EQ(x("Hips"), 1);
}

TEST_F(Animating, StepClockedPosesAreBlendedBetweenStepsAsBodiesAreDrawn) {
    auto slide = MakeClip("Slide", 1, false);
    slide->Curves("Hips").Position = {{0, Vec3(0)}, {1, Vec3(1, 0, 0)}};
    graph->AddLayer("Base").AddState("Slide", slide);
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.SetGraph(graph);
    // Drawn frames now fall between physics steps. A pose that changed only on a step would repeat
    // itself and fail the strict comparison below.
    FramesPerSecond = 144;
    // A head start, so that the time less one step is already above 0. The 50 frames that follow
    // take about 0.35 s and end well before the clip does.
    AdvanceSeconds(0.1);

    float previous = BoneOf(body, "Hips").LocalPosition().x;
    for (int frame = 0; frame < 50; ++frame) {
        AdvanceFrames(1);
        const float x = BoneOf(body, "Hips").LocalPosition().x;
        EXPECT_GT(x, previous) << "frame " << frame;
        // The slide covers 1 unit in 1 second, so x can be read as the clip time that is shown.
        EXPECT_NEAR(x, Time::Now() - Time::PhysicsStep, 1e-3f) << "A step behind, as the body is drawn";
        previous = x;
    }
}

TEST_F(Animating, InterfaceAnimatorsRunInRealTime) {
    // A panel that swells to twice its size over a second; the unnamed curves are the animated object's own.
    auto swell = MakeClip("Swell", 1, false);
    swell->Curves("").Scale = {{0, Vec3(1)}, {1, Vec3(2)}};
    graph->AddLayer("Base").AddState("Swell", swell);
    animator.SetGraph(graph);
    SceneObject& panel = SceneObject::Create("Panel");
    Animator& interface = panel.Add<Animator>();
    interface.Clock = AnimatorClock::RealTime;
    interface.SetGraph(graph);

    // This stops game time but not real time. Both animators play the same graph, so only their
    // clocks can make them differ.
    Time::SetScale(0);
    AdvanceSeconds(0.5);
    EXPECT_EQ(animator.CurrentState(0).NormalizedTime, 0);
    EXPECT_NEAR(body.GetTransform().LocalScale().x, 1, 1e-5);
    EXPECT_NEAR(interface.CurrentState(0).NormalizedTime, 0.5f, 0.02f);
    // Half of the second has passed, so the scale is halfway from 1 to 2.
    EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.5f, 0.02f);
}

}  // namespace
