/*
 * Runs routines on components and checks when they start, resume, fail and end. Starting one runs
 * it at once up to its first wait; after that the frames resume it, at a point that the kind of
 * wait decides. Routines and components with hooks write into one journal, so its order shows
 * where in the frame a resumption falls. A routine goes on while its component is disabled, but
 * ends when the object is switched off or destroyed.
 */
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void Note(std::string line) {
    Journal().push_back(std::move(line));
}

/// Writes "label n" before each of its waits and "label done" at the end.
Routine Count(std::string label, Wait wait, int waits) {
    // The label and the wait are parameters taken by value, so they live in the routine's own
    // frame and last across the waits, after the caller's values are gone.
    for (int index = 0; index < waits; ++index) {
        Note(fmt::format("{} {}", label, index));
        co_await wait;
    }
    Note(label + " done");
}

// The throw comes after a wait, so it rises while a later frame resumes the routine and not in the
// call that started it.
Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("jammed");
}

// Waiting for another routine holds this one until the inner one has ended. A throw in the inner
// one comes out of the co_await, where the catch takes it.
Routine Outer(bool innerFails) {
    Note("outer begins");
    if (innerFails) {
        try {
            co_await FailAfterAFrame();
        } catch (const std::runtime_error& failure) {
            Note(std::string("outer caught ") + failure.what());
        }
    } else {
        co_await Count("inner", NextFrame(), 2);
    }
    Note("outer ends");
}

/// Notes its physics steps, its frames and its late frames, to place routine resumptions among them.
class Clockwork : public Component {
private:
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnAfterFrame() override { Note("after frame"); }
};

/// Takes no hooks, so that only the routines write in the journal.
class Quiet : public Component {};

class Routines : public JournalTest {
protected:
    // Must stay above the runner, which is initialized from it: members are built in the order of
    // their declaration.
    SceneObject& object = SceneObject::Create("Crane");
    Component& runner = object.Add<Quiet>();
};

TEST_F(Routines, ARoutineRunsAtOnceUpToItsFirstWait) {
    runner.StartRoutine(Count("lift", NextFrame(), 2));
    EXPECT_THAT(TakeJournal(), ElementsAre("lift 0"));
    AdvanceFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("lift 1", "lift done"));
}

TEST_F(Routines, StepAndEndOfFrameWaitsResumeAfterTheirPhase) {
    FramesPerSecond = 50;  // One step a frame.
    object.Add<Clockwork>();
    // Its two waits take one step each, and "solve 1" lands between the step hook and the frame
    // hook of the same frame. The routine below resumes behind the after-frame hook.
    runner.StartRoutine(Count("solve", NextPhysicsStep(), 2));
    runner.StartRoutine(Count("draw", EndOfFrame(), 1));
    AdvanceFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("solve 0", "draw 0", "step", "solve 1", "frame", "after frame", "draw done",
                                           "step", "solve done", "frame", "after frame"));
}

TEST_F(Routines, GameTimeWaitsStandStillWhilePausedAndRealTimeOnesGoOn) {
    runner.StartRoutine(Count("game", Seconds(0.5f), 1));
    runner.StartRoutine(Count("real", RealSeconds(0.5f), 1));
    Time::SetScale(0);
    AdvanceSeconds(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("game 0", "real 0", "real done"));
    Time::SetScale(1);
    // The game wait has used up nothing during the pause, so 0.49 s leaves it just short of its
    // half second and one more frame takes it over.
    AdvanceSeconds(0.49);
    EXPECT_THAT(TakeJournal(), testing::Not(testing::Contains("game done")));
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), testing::Contains("game done"));
}

TEST_F(Routines, AZeroWaitLastsIntoTheNextFrame) {
    runner.StartRoutine(Count("now", Seconds(0), 1));
    object.Add<Probe>("late").OnFrameDo = [this](Probe&) { runner.StartRoutine(Count("in frame", Seconds(0), 1)); };
    // Drops "now 0" and the lines of the probe's creation, so that the next check holds one frame
    // alone.
    TakeJournal();
    AdvanceFrames(1);
    // The wait begun before the frame ends in it. The one begun inside the frame hook does not, or
    // "in frame done" would stand here too.
    EXPECT_THAT(TakeJournal(), ElementsAre("late.FirstFrame", "late.Frame", "in frame 0", "now done"));
}

TEST_F(Routines, NestedRoutinesRunInsideTheirCallerAndPassFailuresUp) {
    runner.StartRoutine(Outer(false));
    runner.StartRoutine(Outer(true));
    // Frame 1 brings "inner 1" and then the failure, which ends the second outer routine; frame 2
    // ends the inner routine and its caller together. The third frame has nothing left to resume.
    AdvanceFrames(3);
    EXPECT_THAT(TakeJournal(), ElementsAre("outer begins", "inner 0", "outer begins", "inner 1", "outer caught jammed",
                                           "outer ends", "inner done", "outer ends"));

    // No caller is there to catch this one, so the failure is logged under the path and type of
    // the component that started it.
    runner.StartRoutine(FailAfterAFrame());
    AdvanceFrames(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Crane (Quiet): jammed"));
}

TEST_F(Routines, ARoutineDiesWithItsObjectButSurvivesDisablingItsComponent) {
    // With 100 waits it cannot run out by itself within the few frames of this test.
    const RoutineId id = runner.StartRoutine(Count("tick", NextFrame(), 100));
    runner.SetEnabled(false);
    AdvanceFrames(1);
    EXPECT_TRUE(runner.IsRoutineRunning(id));
    EXPECT_THAT(TakeJournal(), ElementsAre("tick 0", "tick 1"));

    // Switching off ends the routine for good; switching on again does not bring it back.
    object.SetActive(false);
    object.SetActive(true);
    AdvanceFrames(1);
    EXPECT_FALSE(runner.IsRoutineRunning(id));
    EXPECT_THAT(TakeJournal(), IsEmpty());

    runner.StartRoutine(Count("again", NextFrame(), 100));
    DestroyNow(object);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("again 0"));
}

/// Ends its own object, by one means or another, and would note anything it did after its next wait.
Routine EndOwnObject(Ref<Component> self, void (*end)(Component&)) {
    Note("before");
    // The routine is still running while its owner is switched off, destroyed or told to stop, so
    // the lines up to the next wait are carried out. After a destruction self reads as none and
    // must not be used below.
    end(*self);
    Note("until the wait");
    co_await NextFrame();
    Note("after the wait");
}

TEST_F(Routines, ARoutineThatEndsItsOwnObjectStopsAtItsNextWait) {
    const std::pair<const char*, void (*)(Component&)> endings[] = {
        {"switch off", [](Component& self) { self.GetObject().SetActive(false); }},
        {"destroy now", [](Component& self) { DestroyNow(self.GetObject()); }},
        {"stop all", [](Component& self) { self.StopRoutines(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        // Each ending needs a fresh host, since the one before may be switched off or gone.
        Component& host = SceneObject::Create(name).Add<Quiet>();
        host.StartRoutine(EndOwnObject(host, end));
        AdvanceFrames(2);
        EXPECT_THAT(TakeJournal(), ElementsAre("before", "until the wait"));
    }
}

TEST_F(Routines, StoppedRoutinesEndAndUnknownOnesAreIgnored) {
    const RoutineId first = runner.StartRoutine(Count("first", NextFrame(), 100));
    const RoutineId second = runner.StartRoutine(Count("second", NextFrame(), 1));
    runner.StopRoutine(first);
    // A default id belongs to no routine, and stopping it leaves the second one running.
    runner.StopRoutine(RoutineId{});
    EXPECT_FALSE(runner.IsRoutineRunning(first));
    EXPECT_TRUE(runner.IsRoutineRunning(second));
    AdvanceFrames(1);
    EXPECT_FALSE(runner.IsRoutineRunning(second));
    EXPECT_THAT(TakeJournal(), ElementsAre("first 0", "second 0", "second done"));
}

TEST_F(Routines, ARoutineCannotStartOnASwitchedOffObject) {
    object.SetActive(false);
    // The routine is refused before its first line: it writes nothing, and the caller gets the
    // default id.
    EXPECT_EQ(runner.StartRoutine(Count("never", NextFrame(), 1)), RoutineId{});
    EXPECT_THAT(TakeJournal(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Crane: a routine cannot start while the object is switched off"));
}

}  // namespace
}  // namespace Harness
