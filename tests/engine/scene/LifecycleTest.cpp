/*
 * Follows components from creation to destruction and pins down which lifecycle hooks they get, in
 * what order and how often. The tests build small trees of probes, which write a line for each
 * hook and can act inside one through a closure, then switch, destroy or run frames and compare
 * the lines. On an active object Create and Enable come at once with the call that causes them,
 * while FirstFrame and Frame need a running frame. Taking the journal between steps keeps the two
 * groups apart.
 */
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lifecycle = JournalTest;

TEST_F(Lifecycle, HooksFollowAComponentThroughItsLife) {
    SceneObject& object = SceneObject::Create("Door");
    Probe& probe = object.Add<Probe>("a");
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Create", "a.Enable"));

    AdvanceFrames(2);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.FirstFrame", "a.Frame", "a.Frame"));

    // Going off and on again brings Disable and Enable but no second FirstFrame. The probe marks
    // the line "(object)" because its object already reads as inactive inside the hook.
    object.SetActive(false);
    object.SetActive(true);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Disable(object)", "a.Enable", "a.Frame"));

    probe.SetEnabled(false);
    AdvanceFrames(1);
    // Destroy waits for the end of a frame, so nothing new is in the journal yet. The probe was
    // disabled before, so its destruction brings no second Disable.
    Destroy(object);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Disable(component)"));
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Destroy"));
}

TEST_F(Lifecycle, AnObjectSwitchedOffFromTheStartRunsNoHooksUntilSwitchedOn) {
    SceneObject& object = SceneObject::Create("Crate");
    object.SetActive(false);
    object.Add<Probe>("a");
    object.Add<Probe>("b").SetEnabled(false);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // Creation reaches a disabled component too, but nothing else does.
    object.SetActive(true);
    // Both Create lines stand before a.Enable: the components of an object are all created before
    // the first one is enabled, so an Enable hook can count on its neighbours.
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Create", "b.Create", "a.Enable", "a.FirstFrame", "a.Frame"));
}

TEST_F(Lifecycle, FirstFrameComesOnceAndOnlyToARunningComponent) {
    SceneObject& object = SceneObject::Create("Lamp");
    Probe& probe = object.Add<Probe>("a");
    probe.SetEnabled(false);  // Before any frame: it must not get its first frame while disabled.
    AdvanceFrames(2);
    probe.SetEnabled(true);
    AdvanceFrames(1);
    // A second round of off and on after the first frame shows that FirstFrame does not come
    // again.
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Create", "a.Enable", "a.Disable(component)", "a.Enable", "a.FirstFrame",
                                           "a.Frame", "a.Disable(component)", "a.Enable", "a.Frame"));
}

TEST_F(Lifecycle, DestructionOfANeverActiveObjectRunsNoHooks) {
    SceneObject& object = SceneObject::Create("Ghost");
    object.SetActive(false);
    object.Add<Probe>("a");
    // The probe never got Create, so it gets neither Disable nor Destroy. A Destroy hook can
    // therefore rely on Create having run.
    DestroyNow(object);
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Lifecycle, SwitchingOnAndOffReachesTheWholeTreeAndKeepsChildSwitches) {
    SceneObject& root = SceneObject::Create("Car");
    SceneObject& wheel = root.AddChild("Wheel");
    SceneObject& light = root.AddChild("Light");
    wheel.Add<Probe>("wheel");
    light.Add<Probe>("light");
    // The light's own switch is off before the car is touched, so turning the car off and on must
    // neither light it nor send it a hook.
    light.SetActive(false);
    TakeJournal();

    // IsActive takes the parents into account and IsSwitchedOn reads the object's own switch,
    // which is why the wheel is inactive here and yet switched on.
    root.SetActive(false);
    EXPECT_FALSE(wheel.IsActive());
    EXPECT_TRUE(wheel.IsSwitchedOn());
    root.SetActive(true);
    EXPECT_FALSE(light.IsActive());
    EXPECT_THAT(TakeJournal(), ElementsAre("wheel.Disable(object)", "wheel.Enable"));
}

TEST_F(Lifecycle, AComponentAddedInAFrameHookIsSetUpAtOnceAndRunsFromTheNextFrame) {
    SceneObject& object = SceneObject::Create("Spawner");
    Probe& spawner = object.Add<Probe>("spawner");
    // Create and Enable of the new probe run inside this hook, but its FirstFrame and Frame wait
    // for the next frame. The closure clears itself as its last act, so one probe is spawned and
    // not one per frame.
    spawner.OnFrameDo = [](Probe& self) {
        self.GetObject().Add<Probe>("spawned");
        self.OnFrameDo = nullptr;
    };
    AdvanceFrames(2);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("spawner.Create", "spawner.Enable", "spawner.FirstFrame", "spawner.Frame", "spawned.Create",
                            "spawned.Enable", "spawned.FirstFrame", "spawner.Frame", "spawned.Frame"));
}

TEST_F(Lifecycle, SwitchingOffInAHookDropsTheObjectsUndeliveredCallbacks) {
    SceneObject& object = SceneObject::Create("Mine");
    Probe& first = object.Add<Probe>("a");
    object.Add<Probe>("b");
    AdvanceFrames(1);
    TakeJournal();

    // The object goes off before b has had its turn, so b gets Disable in place of its Frame.
    first.OnFrameDo = [](Probe& self) { self.GetObject().SetActive(false); };
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Frame", "a.Disable(object)", "b.Disable(object)"));

    first.OnFrameDo = nullptr;
    // When a switches the object off, b has not been enabled yet and so gets neither Enable nor
    // Disable. The call that switches the object on returns with it off.
    first.OnEnableDo = [](Probe& self) { self.GetObject().SetActive(false); };
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a.Enable", "a.Disable(object)"));
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Lifecycle, AnObjectThatDestroysItselfInItsHookIsGoneAtOnce) {
    SceneObject& object = SceneObject::Create("Bomb");
    Probe& first = object.Add<Probe>("a");
    object.Add<Probe>("b");
    AdvanceFrames(1);
    TakeJournal();

    const Ref<SceneObject> bomb = object;
    Ref<SceneObject> seenInsideHook = object;
    first.OnFrameDo = [&](Probe& self) {
        // The object is gone before b's turn, so b has no Frame line. Both probes get Disable
        // before either gets Destroy.
        DestroyNow(self.GetObject());
        seenInsideHook = bomb;
        EXPECT_EQ(self.Name(), "Bomb");  // The memory lasts until the end of the frame.
    };
    AdvanceFrames(1);
    EXPECT_FALSE(seenInsideHook);
    EXPECT_FALSE(FindObject("Bomb"));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Frame", "a.Disable(object)", "b.Disable(object)", "a.Destroy", "b.Destroy"));
}

// Goes ahead of plain probes: a lower number runs first, and the default lies between this one and
// the 10 of Late.
class Early : public Probe {
public:
    using Probe::Probe;

private:
    int Priority() const override { return -10; }
};

class Late : public Probe {
public:
    using Probe::Probe;

private:
    int Priority() const override { return 10; }
};

TEST_F(Lifecycle, PriorityOrdersFrequentHooksAndAgeBreaksTies) {
    SceneObject::Create("A").Add<Late>("late");
    SceneObject::Create("B").Add<Probe>("older");
    SceneObject& c = SceneObject::Create("C");
    c.Add<Probe>("younger");
    c.Add<Early>("early");
    // The probes were made in the order late, older, younger, early, so age alone would give a
    // different result. The whole round of FirstFrame ends before the first Frame.
    TakeJournal();
    AdvanceFrames(1);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("early.FirstFrame", "older.FirstFrame", "younger.FirstFrame", "late.FirstFrame",
                            "early.Frame", "older.Frame", "younger.Frame", "late.Frame"));
}

TEST_F(Lifecycle, AFailingHookIsLoggedWithItsPathAndEndsOnlyThatCall) {
    SceneObject& parent = SceneObject::Create("Street");
    Probe& faulty = parent.AddChild("Lamp").Add<Probe>("faulty");
    parent.Add<Probe>("after");
    // The faulty probe is older and runs first, so "after.Frame" in both frames shows that the
    // throw does not stop the others. Two errors show that the faulty one is called again.
    faulty.OnFrameDo = [](Probe&) { throw std::runtime_error("bulb missing"); };
    AdvanceFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Street/Lamp (Probe): bulb missing", "Street/Lamp (Probe): bulb missing"));
    EXPECT_THAT(TakeJournal(), testing::Contains("after.Frame").Times(2));
}

}  // namespace
}  // namespace Harness
