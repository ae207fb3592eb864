/*
 * Checks how a Signal treats its handlers when they are added, removed, destroyed or switched off,
 * also while a raise is running. Listeners write a line to the shared journal when they are
 * called, and each test compares the lines it takes, so the order of calls is checked as well.
 * Taking the journal also empties it, which separates the setup from the raise under test.
 */
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;

class Listener : public Component {
public:
    void Heard() { Journal().push_back(Name() + " heard"); }
};

class Signals : public JournalTest {
protected:
    Listener& Make(const std::string& name) { return SceneObject::Create(name).Add<Listener>(); }

    Signal<> alarm;
};

TEST_F(Signals, ARaiseRunsOverASnapshotOfTheHandlers) {
    Listener& first = Make("First");
    Listener& second = Make("Second");
    alarm.Add([&] {
        Journal().push_back("adds third");
        alarm.Add(Make("Third"), &Listener::Heard);
        alarm.Remove(second, &Listener::Heard);
    });
    alarm.Add(second, &Listener::Heard);
    alarm.Add(first, &Listener::Heard);
    alarm.Raise();
    // Third was added too late for this raise, and Second is still called although it was removed
    // before its turn.
    EXPECT_THAT(TakeJournal(), ElementsAre("adds third", "Second heard", "First heard"));
}

TEST_F(Signals, RemoveTakesTheLatestAdditionOfThatMethodOfThatOwner) {
    Listener& first = Make("First");
    Listener& second = Make("Second");
    alarm.Add(first, &Listener::Heard);
    alarm.Add(second, &Listener::Heard);
    alarm.Add(first, &Listener::Heard);
    alarm.Remove(first, &Listener::Heard);
    alarm.Raise();
    // Taking away the earliest addition instead would leave Second before First.
    EXPECT_THAT(TakeJournal(), ElementsAre("First heard", "Second heard"));
}

TEST_F(Signals, AHandlerIsDroppedWhenItsOwnerGoesEvenDuringARaise) {
    Listener& first = Make("First");
    Listener& second = Make("Second");
    alarm.Add(first, [&] {
        first.Heard();
        DestroyNow(first.GetObject());   // Removes itself...
        DestroyNow(second.GetObject());  // ...and the next listener.
    });
    alarm.Add(second, &Listener::Heard);
    alarm.Raise();
    alarm.Raise();
    EXPECT_THAT(TakeJournal(), ElementsAre("First heard"));
    EXPECT_FALSE(alarm.HasHandlers());
}

TEST_F(Signals, AHandlerThatSwitchesItsObjectOffEndsItsHooksButNotTheRaise) {
    Listener& first = Make("First");
    Probe& probe = first.GetObject().Add<Probe>("probe");
    alarm.Add(first, [&] { first.GetObject().SetActive(false); });
    alarm.Add(first, &Listener::Heard);
    AdvanceFrames(1);
    // Drops what the probe wrote as it started, so that only the raise is compared below.
    TakeJournal();
    alarm.Raise();
    AdvanceFrames(1);
    // The hook runs inside SetActive, before the next handler is called.
    EXPECT_THAT(TakeJournal(), ElementsAre("probe.Disable(object)", "First heard"));
    EXPECT_FALSE(probe.IsRunning());
}

}  // namespace
}  // namespace Harness
