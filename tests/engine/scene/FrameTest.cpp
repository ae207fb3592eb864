/*
 * Pins down the order of the phases in a frame and who receives the pause and trigger hooks. A
 * system and a component write a line into the same journal from the hooks they override, and most
 * tests run frames or send an event and compare the journal with the expected sequence. The last
 * test asks instead which hooks a component takes, an answer that changes once frames have run.
 */
#include "engine/scene/Hooks.h"
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;

void Note(std::string line) {
    Journal().push_back(std::move(line));
}

/// Notes every phase of the frame, and the step hooks that run between them.
class Recorder : public System {
public:
    void BeginFrame() override { Note("input"); }
    void BeginStep() override { Note("begin step"); }
    void Solve() override { Note("solve"); }
    void EndStep() override { Note("root motion"); }
    void BeforeFrameHooks() override { Note("pointer events"); }
    void AfterFrameHooks() override { Note("tweens"); }
    void PoseSkeletons() override { Note("skeletons"); }
    void PrepareToDraw() override { Note("layout"); }
    void Draw() override { Note("draw"); }
    void EndFrame() override { Note("end frame"); }
    void OnPause(bool paused) override { Note(paused ? "system paused" : "system resumed"); }
    void OnQuit() override { Note("system quits"); }
};

// Writes in the same journal as the recorder, so that one list shows how component hooks and
// system phases interleave. On request it switches its own object off inside the trigger hook.
class Everything : public Component {
public:
    bool SwitchOffOnEnter = false;

private:
    void OnFirstFrame() override { Note("first frame"); }
    void OnPhysicsStep() override { Note("step hook"); }
    void OnFrame() override { Note("frame hook"); }
    void OnAfterFrame() override { Note("after frame hook"); }
    void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void OnQuit() override { Note("quits"); }
    void OnTriggerEnter(Collider&) override {
        Note(Name() + " entered");
        if (SwitchOffOnEnter) GetObject().SetActive(false);
    }
};

using Frames = JournalTest;

TEST_F(Frames, APhaseFollowsAnotherInTheFramesOrder) {
    FramesPerSecond = 50;  // One physics step a frame.
    // Asking for the system is what brings it into the world, so the result can be dropped.
    World::Get<Recorder>();
    SceneObject::Create("Thing").Add<Everything>();
    // The first-frame hook comes ahead of the physics step, so a component has had it before its
    // first step. Physics is finished before the frame hook runs.
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("input", "first frame", "begin step", "step hook", "solve", "root motion", "pointer events",
                            "frame hook", "tweens", "skeletons", "after frame hook", "layout", "draw", "end frame"));
}

TEST_F(Frames, PauseAndQuitReachCreatedComponentsAndThenSystems) {
    World::Get<Recorder>();
    SceneObject& thing = SceneObject::Create("Thing");
    thing.Add<Everything>().SetEnabled(false);
    World::Current().SetInBackground(true);
    // Repeating the state the world is already in sends nothing: the journal holds one pause, not
    // two.
    World::Current().SetInBackground(true);
    World::Current().SetInBackground(false);
    thing.Add<Everything>();
    Quit();
    EXPECT_THAT(TakeJournal(),
                ElementsAre("paused", "system paused", "resumed", "system resumed", "quits", "system quits"));
}

TEST_F(Frames, TriggerHooksReachDisabledComponentsAndStopWhenTheReceiverSwitchesOff) {
    SceneObject& thing = SceneObject::Create("Thing");
    thing.Add<Everything>().SetEnabled(false);
    // The disabled component before this one still hears the touch. This one hears it and switches
    // the object off, so the third hears nothing and two lines are written, not three.
    thing.Add<Everything>().SwitchOffOnEnter = true;
    thing.Add<Everything>();
    alignas(std::max_align_t) std::byte storage[64]{};  // Stands for the other collider, which nobody reads here.
    Hooks::SendTrigger(thing, Hooks::Touch::Enter, *reinterpret_cast<Collider*>(storage));
    EXPECT_THAT(TakeJournal(), ElementsAre("Thing entered", "Thing entered"));
}

TEST_F(Frames, AHookThatIsNotOverriddenIsSkippedFromItsFirstCall) {
    class StepsOnly : public Component {
        void OnPhysicsStep() override {}
    };
    SceneObject& thing = SceneObject::Create("Thing");
    thing.Add<StepsOnly>();
    EXPECT_TRUE(Hooks::IsTaken(thing, Hook::Frame));  // Not known before the first call.
    // The answer settles as frames run: the two hooks that the class leaves alone stop being
    // taken, while the step hook it overrides, even with an empty body, stays taken.
    AdvanceFrames(2);
    EXPECT_FALSE(Hooks::IsTaken(thing, Hook::Frame));
    EXPECT_FALSE(Hooks::IsTaken(thing, Hook::AfterFrame));
    EXPECT_TRUE(Hooks::IsTaken(thing, Hook::PhysicsStep));
}

}  // namespace
}  // namespace Harness
