/*
 * Drives the animation state machine without a scene: a test builds a graph, compiles it with
 * Start, advances the machine in steps and reads back states, times, parameters or the calls
 * written down by a listener. The graph has to be complete before Start. Further tests check blend
 * tree weights and clip root motion on their own, without a machine.
 */
#include <gmock/gmock.h>

#include "engine/animation/StateMachine.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/Clips.h"

namespace {
using namespace Engine;
using namespace Fixture;
using testing::ElementsAre;

/// Writes down what the machine tells its animator.
class Recorder : public StateMachine::Listener {
public:
    // Keeps only a reference, so the machine has to outlive every use of the recorder.
    explicit Recorder(const StateMachine& machine) : machine(machine) {}

    std::vector<std::string> Log;

    void EnterState(int layer, int state) override { Log.push_back("enter " + Name(layer, state)); }
    void UpdateState(int layer, int state) override { Log.push_back("update " + Name(layer, state)); }
    void SendEvent(const ClipEvent& event) override { Log.push_back(event.Name); }
    bool Halted() const override { return false; }

private:
    std::string Name(int layer, int state) const { return machine.State(layer, state).Source->Name; }

    const StateMachine& machine;
};

class Machine : public testing::Test {
protected:
    AnimatorGraph graph;
    AnimatorLayer& base = graph.AddLayer("Base");

    // Compiles the graph as it stands. Calling it again gives a fresh machine in its first state
    // and an empty log, which tests with several parts rely on. The recorder comes second because
    // it refers to the new machine.
    void Start() {
        machine = std::make_unique<StateMachine>(graph.Compiled());
        recorder = std::make_unique<Recorder>(*machine);
    }

    // Cuts the time into steps, the last one shorter if need be: 0.05 seconds give 0.02, 0.02 and
    // 0.01. A remainder below 1e-6 is rounding and adds no step.
    void Advance(float seconds, float step = 0.02f) {
        for (float left = seconds; left > 1e-6f; left -= step) machine->Advance(std::min(step, left), 1, *recorder);
    }

    // During a fade this is the state being left, while Active names the one being entered.
    std::string Current(int layer = 0) const { return std::string(machine->CurrentState(layer).Name); }
    std::string Active(int layer = 0) const { return std::string(machine->ActiveState(layer).Name); }
    float Time() const { return machine->CurrentState(0).NormalizedTime; }

    // FindParameter gives -1 for an unknown name or another kind, so the parameter must have been
    // added with exactly this kind.
    void Set(const char* name, ParameterKind kind, float value) {
        machine->SetValue(machine->FindParameter(name, kind), value);
    }
    float Value(const char* name, ParameterKind kind) const {
        return machine->Value(machine->FindParameter(name, kind));
    }

    std::unique_ptr<StateMachine> machine;
    std::unique_ptr<Recorder> recorder;
};

TEST_F(Machine, AnExitTimeStartsAFadeDuringWhichTheSourceStaysCurrent) {
    auto& idle = base.AddState("Idle", MakeClip("Idle", 1, true));
    idle.AddTransition("Wave").ExitTime = 0.5f;
    idle.Transitions[0].Duration = 0.25f;
    base.AddState("Wave", MakeClip("Wave", 1, false));
    Start();

    // Eighths of a second are exact in binary, so the times add up without rounding. The fade runs
    // from 0.5 to 0.75: at 0.625 it is half done, and at 0.75 Wave has played 0.25 and becomes
    // current.
    Advance(0.375f, 0.125f);
    EXPECT_EQ(Active(), "Idle");
    Advance(0.25f, 0.125f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(Active(), "Wave");
    Advance(0.125f, 0.125f);
    EXPECT_EQ(Current(), "Wave");
    EXPECT_EQ(Time(), 0.25f);
}

TEST_F(Machine, AnExitTimeBelowOneComesRoundInEveryPassUntilTheConditionsHold) {
    graph.AddParameter("Go", ParameterKind::Bool);
    auto& idle = base.AddState("Idle", MakeClip("Idle", 1, true));
    idle.AddTransition("Run").When("Go").ExitTime = 0.9f;
    idle.Transitions[0].Duration = 0;
    base.AddState("Run", MakeClip("Run", 1, true));
    Start();

    // The exit at 0.9 goes by while Go is unset. From 1.2 the time runs to 1.84, short of the next
    // exit at 1.9, and the last 0.1 goes past it.
    Advance(1.2f);
    Set("Go", ParameterKind::Bool, 1);
    Advance(0.64f);
    EXPECT_EQ(Current(), "Idle") << "The condition holds, but the exit lies ahead";
    Advance(0.1f);
    EXPECT_EQ(Current(), "Run");
}

TEST_F(Machine, NormalisedTimeCountsPassesAndTheStateSpeedComesFromAParameter) {
    graph.AddParameter("Pace", ParameterKind::Float, 1);
    auto& loop = base.AddState("Loop", MakeClip("Loop", 2, true));
    loop.Speed = 2;
    loop.SpeedParameter = "Pace";
    Start();

    // Speed and parameter multiply: 2 * 1 on a clip of 2 seconds is one pass a second, so 2.5
    // passes. With -0.5 it is half a pass a second backwards, which leads to 2.0.
    Advance(2.5f);
    EXPECT_NEAR(Time(), 2.5f, 1e-4);
    Set("Pace", ParameterKind::Float, -0.5f);
    Advance(1);
    EXPECT_NEAR(Time(), 2.0f, 1e-4) << "A negative speed plays backwards";
}

TEST_F(Machine, ATriggerPersistsUntilATransitionConsumesIt) {
    graph.AddParameter("Jump", ParameterKind::Trigger);
    graph.AddParameter("Unused", ParameterKind::Trigger);
    base.AddState("Land", MakeClip("Land", 1, false)).AddTransition("Grounded").ExitTime = 0.1f;
    base.States[0].Transitions[0].Duration = 0.5f;
    base.AddState("Grounded", MakeClip("Grounded", 1, true)).AddTransition("Jump").When("Jump").Duration = 0;
    base.AddState("Jump", MakeClip("Jump", 1, false));
    Start();

    // Land has no transition on Jump, and its fade to Grounded lasts from 0.1 to 0.6. At 0.4 the
    // trigger is still waiting; by 0.7 Grounded's own transition has used it.
    Set("Jump", ParameterKind::Trigger, 1);
    Set("Unused", ParameterKind::Trigger, 1);
    Advance(0.4f);
    EXPECT_EQ(Active(), "Grounded") << "No transition is tried during a fade";
    EXPECT_EQ(Value("Jump", ParameterKind::Trigger), 1);
    Advance(0.3f);
    EXPECT_EQ(Current(), "Jump");
    EXPECT_EQ(Value("Jump", ParameterKind::Trigger), 0);
    EXPECT_EQ(Value("Unused", ParameterKind::Trigger), 1);
}

TEST_F(Machine, AnyStateTransitionsComeFirstAndRestartTheirStateOnlyWhenAllowed) {
    graph.AddParameter("Hit", ParameterKind::Trigger);
    graph.AddParameter("Die", ParameterKind::Trigger);
    // Die leads to Flinch from here but to Death from any state, so the state reached tells which
    // was tried first.
    base.AddState("Idle", MakeClip("Idle", 1, true)).AddTransition("Flinch").When("Die").Duration = 0;
    base.AddState("Flinch", MakeClip("Flinch", 1, false));
    base.AddState("Death", MakeClip("Death", 1, false));
    auto& toFlinch = base.AddTransitionFromAnyState("Flinch").When("Hit");
    toFlinch.Duration = 0;
    toFlinch.MayRestart = true;
    base.AddTransitionFromAnyState("Death").When("Die").Duration = 0;
    Start();

    Set("Die", ParameterKind::Trigger, 1);
    Advance(0.02f);
    EXPECT_EQ(Current(), "Death") << "The state's own transition waits behind the one from any state";

    Start();
    Set("Hit", ParameterKind::Trigger, 1);
    Advance(0.3f);
    EXPECT_EQ(Current(), "Flinch");
    Set("Hit", ParameterKind::Trigger, 1);
    // A state entered in a step still stands at zero when that step ends, so a single step shows
    // the restart.
    Advance(0.02f);
    EXPECT_EQ(Time(), 0) << "Restarted";

    Set("Die", ParameterKind::Trigger, 1);
    // The first of these 15 steps enters Death at zero and the other 14 bring it to 0.28; the
    // single step after the second Die makes 0.3.
    Advance(0.3f);
    Set("Die", ParameterKind::Trigger, 1);
    Advance(0.02f);
    EXPECT_EQ(Current(), "Death");
    EXPECT_NEAR(Time(), 0.3f, 1e-4) << "Not restarted";
    EXPECT_EQ(Value("Die", ParameterKind::Trigger), 1) << "Nor consumed";
}

TEST_F(Machine, ASelfTransitionRestartsTheStateWithAFadeFromItself) {
    auto& swing = base.AddState("Swing", MakeClip("Swing", 1, false));
    swing.AddTransition("Swing").ExitTime = 1;
    swing.Transitions[0].Duration = 0.1f;
    Start();

    // The fade lasts from 1 to 1.1. At 1.04 the old pass is beyond its end and the new one about
    // 0.04 in; at 1.14 the new one is current, at about 0.14.
    Advance(1.04f);
    EXPECT_EQ(Current(), "Swing");
    EXPECT_GT(Time(), 1) << "The old pass is still the current one";
    EXPECT_LT(machine->ActiveState(0).NormalizedTime, 0.1f);
    Advance(0.1f);
    EXPECT_LT(Time(), 0.2f);
}

TEST_F(Machine, BehavioursEnterAtTheStartOfAFadeAndOnlyTheDestinationUpdates) {
    base.AddState("A", MakeClip("A", 1, false)).AddTransition("B").ExitTime = 0.5f;
    base.States[0].Transitions[0].Duration = 0.05f;
    base.AddState("B", MakeClip("B", 1, false));
    Start();

    // The first step enters and updates A; the second reaches the exit at 0.5, enters B and
    // updates it in place of A. The two shorter steps finish the fade and go beyond it, updating B
    // alone.
    Advance(0.5f, 0.25f);
    Advance(0.1f, 0.05f);
    EXPECT_THAT(recorder->Log, ElementsAre("enter A", "update A", "enter B", "update B", "update B", "update B"));
}

TEST_F(Machine, EachEventFiresOncePerPassHoweverLongTheAdvance) {
    auto loop = MakeClip("Loop", 1, true);
    loop->Events = {{0, "Start"}, {0.5f, "Middle"}};
    auto once = MakeClip("Once", 1, false);
    once->Events = {{0.5f, "Once"}};
    base.AddState("Loop", loop).AddTransition("Once").ExitTime = 2.75f;
    base.States[0].Transitions[0].Duration = 0;
    base.AddState("Once", once);

    const auto count = [&](const std::string& name) { return std::ranges::count(recorder->Log, name); };
    // The last value takes the whole stretch in one advance. Start falls at 0, 1 and 2 and Middle
    // at 0.5, 1.5 and 2.5, so three of each, with the exit at 2.75 still ahead.
    for (const float step : {0.007f, 0.05f, 0.33f, 2.7f}) {
        Start();
        Advance(2.7f, step);
        EXPECT_EQ(count("Start"), 3) << "step " << step;
        EXPECT_EQ(count("Middle"), 3) << "step " << step;
        // Goes past 2.75 into Once, which does not loop, so its event comes a single time however
        // long the state lasts.
        Advance(5, step);
        EXPECT_EQ(count("Once"), 1) << "step " << step;
    }
}

TEST_F(Machine, DampedFloatsApproachTheirTargetWithoutOvershoot) {
    graph.AddParameter("Forward", ParameterKind::Float);
    base.AddState("Idle");
    Start();
    const int forward = machine->FindParameter("Forward", ParameterKind::Float);

    std::vector<float> values;
    for (int step = 0; step < 25; ++step) {
        machine->Damp(forward, 1, 0.1f, 0.02f);
        values.push_back(machine->Value(forward));
    }
    EXPECT_TRUE(std::ranges::is_sorted(values));
    // Index 4 is the fifth call: 5 * 0.02 = 0.1 seconds, the damping time. All 25 calls cover 0.5
    // seconds.
    EXPECT_GT(values[4], 0.3f);
    EXPECT_LT(values[4], 0.9f) << "Still on its way after the damping time";
    EXPECT_NEAR(values.back(), 1, 0.01f);
    EXPECT_LE(values.back(), 1);
}

TEST_F(Machine, ParametersOfAnotherKindOrNameAreNotFound) {
    graph.AddParameter("Crouch", ParameterKind::Bool);
    base.AddState("Idle");
    Start();
    EXPECT_GE(machine->FindParameter("Crouch", ParameterKind::Bool), 0);
    EXPECT_EQ(machine->FindParameter("Crouch", ParameterKind::Float), -1);
    EXPECT_EQ(machine->FindParameter("Crawl", ParameterKind::Bool), -1);
}

TEST_F(Machine, ABlendTreeMixesPosesAndLengthsByItsParameter) {
    graph.AddParameter("Speed", ParameterKind::Float, 0.5f);
    auto tree = std::make_shared<BlendTree>();
    tree->ParameterX = "Speed";
    tree->Children = {{Holding("Hips", {0, 0, 0}, 1), 0}, {Holding("Hips", {0, 0, 2}, 2), 1}};
    base.AddState("Move", tree);
    Start();

    std::vector<BonePose> rest(1), pose(1);
    machine->Sample(rest, {}, pose);
    // 0.5 is halfway between the thresholds 0 and 1, so z is halfway between 0 and 2, and the
    // length halfway between 1 and 2. The later value of 3 counts as the last threshold.
    EXPECT_NEAR(pose[0].Position.z, 1, 1e-5);
    EXPECT_NEAR(machine->CurrentState(0).Length, 1.5f, 1e-5);
    Set("Speed", ParameterKind::Float, 3);
    machine->Sample(rest, {}, pose);
    EXPECT_NEAR(pose[0].Position.z, 2, 1e-5);
}

struct PlanarCase {
    Vec2 Value;
    std::vector<float> Expected;
};

class PlanarBlend : public testing::TestWithParam<PlanarCase> {};

TEST_P(PlanarBlend, WeighsThePointsAroundTheValue) {
    BlendTree tree{.Type = BlendTree::Kind::Planar};
    // Expected weights follow this order: centre, +x, +y, -x, -y.
    for (const Vec2& point : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(0, -1)}) {
        tree.Children.push_back({.Point = point});
    }
    std::vector<float> weights(5);
    tree.Weigh(GetParam().Value, weights);
    for (std::size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(weights[i], GetParam().Expected[i], 1e-4) << i;
}

// At (0.5, 0.5), midway between two outer points, the centre still gets an equal third. (3, 0)
// lies beyond an outer point, which then takes all the weight.
INSTANTIATE_TEST_SUITE_P(Cases, PlanarBlend,
                         testing::Values(PlanarCase{{0, 0}, {1, 0, 0, 0, 0}}, PlanarCase{{0, 1}, {0, 0, 1, 0, 0}},
                                         PlanarCase{{0.5f, 0}, {0.5f, 0.5f, 0, 0, 0}},
                                         PlanarCase{{3, 0}, {0, 1, 0, 0, 0}},
                                         PlanarCase{{0.5f, 0.5f}, {1 / 3.0f, 1 / 3.0f, 1 / 3.0f, 0, 0}}));

TEST(BlendTreeWeights, LinearTreesBlendTheTwoNearestThresholdsAndHoldBeyondTheEnds) {
    BlendTree tree;
    tree.Children = {{.Threshold = 0}, {.Threshold = 0.5f}, {.Threshold = 1}};
    std::vector<float> weights(3);
    // 0.25 is halfway from 0 to 0.5, so the first two share equally. The vector is used again
    // below, so each call has to overwrite the earlier weights.
    tree.Weigh({0.25f, 0}, weights);
    EXPECT_THAT(weights, ElementsAre(0.5f, 0.5f, 0));
    tree.Weigh({-1, 0}, weights);
    EXPECT_THAT(weights, ElementsAre(1, 0, 0));
    tree.Weigh({2, 0}, weights);
    EXPECT_THAT(weights, ElementsAre(0, 0, 1));
}

TEST(ClipRootMotion, IsTheSameOverAStretchHoweverItIsCutUp) {
    // A metre and a quarter turn per pass: four passes come back to the start.
    const auto walk = Walking(1, 90);
    // 0.0139 does not divide 4, so its last piece is cut to fit; 4.0 takes all four passes in one
    // call.
    for (const float step : {0.5f, 0.05f, 0.0139f, 4.0f}) {
        RootDelta travel;
        // Each new piece is turned by the rotation gathered so far, so the four straight metres
        // form a closed square.
        for (float t = 0; t < 4 - 1e-6f; t += step) travel = travel.Then(walk->RootMotion(t, std::min(t + step, 4.0f)));
        EXPECT_NEAR(Length(travel.Position), 0, 1e-3) << "step " << step;
        EXPECT_NEAR(AngleBetween(travel.Rotation, NoRotation), 0, 0.05f) << "step " << step;
    }
    const RootDelta half = walk->RootMotion(0, 0.5f);
    EXPECT_NEAR(half.Position.z, 0.5f, 1e-5);
    EXPECT_NEAR(AngleBetween(half.Rotation, NoRotation), 45, 0.01f);
    // Taking the stretch from its end to its start gives the reverse motion, which cancels the
    // first half.
    const RootDelta back = walk->RootMotion(0.5f, 0);
    EXPECT_NEAR(half.Then(back).Position.z, 0, 1e-5);
}

TEST_F(Machine, MistakesInTheGraphAreLoggedOnceAndTheirTransitionsNeverTaken) {
    std::vector<std::string> errors;
    // Set before Start, since compiling is what logs, and undone afterwards because the lambda
    // refers to the local list.
    Log::Redirect([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    graph.AddParameter("Go", ParameterKind::Bool, 1);
    graph.AddParameter("Go", ParameterKind::Float);
    auto backwards = MakeClip("Backwards", 1, true);
    backwards->Curves("Hips").Position = {{0.5f, Vec3(0)}, {0, Vec3(1)}};
    auto& idle = base.AddState("Idle", backwards);
    // Go starts at 1, so the condition holds from the outset and only the missing target keeps
    // this from being taken.
    idle.AddTransition("Nowhere").When("Go");
    idle.AddTransition("Run").When("Went");
    idle.AddTransition("Run");
    base.AddState("Run");
    Start();
    // A second machine from the same graph must log nothing new: five errors are expected in all,
    // not ten.
    Start();
    Log::Redirect({});

    Advance(1);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("declared twice"), testing::HasSubstr("out of order"),
                                    testing::HasSubstr("\"Nowhere\""), testing::HasSubstr("\"Went\""),
                                    testing::HasSubstr("neither an exit time nor conditions")));
}

}  // namespace
