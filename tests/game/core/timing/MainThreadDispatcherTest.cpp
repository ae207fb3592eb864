/*
 * Drives the dispatcher through a simulated world: actions are queued with ExecuteOnMainThread,
 * frames are advanced by hand, and the fixture's list shows what ran and in which frame. Other
 * tests cover the dispatcher's lifetime across scenes and duplicates, its lock against real
 * threads, and the wait objects it shares between routines. The queue tests call Instance() first,
 * so that a dispatcher is there before the first frame is advanced. Their actions capture locals
 * by reference, so a test has to run them in some frame before it returns.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "engine/scene/Scenes.h"
#include "game/core/timing/MainThreadDispatcher.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class Dispatcher : public Harness::WorldTest {
protected:
    // Queued actions write it inside AdvanceFrames and the tests read it between frames, all on
    // the main thread, so it needs no lock.
    std::vector<std::string> ran;
};

TEST_F(Dispatcher, IsMadeOnceOnFirstUseAndOutlivesSceneLoads) {
    Scenes::Register("Street", [] { SceneObject::Create("Lamp"); });
    MainThreadDispatcher& dispatcher = MainThreadDispatcher::Instance();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), &dispatcher);
    EXPECT_THAT(dispatcher.Name(), StartsWith("Tolvek_"));

    EnterScene("Street");
    // Finding exactly this one shows both that the object survived the load and that the load
    // brought no second one.
    EXPECT_THAT(FindAllInScene<MainThreadDispatcher>(), ElementsAre(Ref(dispatcher)));
    EXPECT_EQ(&MainThreadDispatcher::Instance(), &dispatcher);
}

TEST_F(Dispatcher, TheNewestRemovesTheOlderOne) {
    // A Ref turns false once its object is destroyed, so it can still be tested after the removal,
    // when a plain reference would dangle.
    const Ref<SceneObject> older = MainThreadDispatcher::Instance().GetObject();
    MainThreadDispatcher& newer = SceneObject::Create("Services").Add<MainThreadDispatcher>();
    EXPECT_EQ(&MainThreadDispatcher::Instance(), &newer);
    // Instance() already answers with the newer one before this frame; the older object is checked
    // only after it.
    AdvanceFrames(1);
    EXPECT_FALSE(older);
    EXPECT_THAT(FindAllInScene<MainThreadDispatcher>(), ElementsAre(Ref(newer)));
}

/// Asks for the dispatcher while the objects of its scene are still being created.
class EarlyCaller final : public Component {
    void OnCreate() override { MainThreadDispatcher::Instance(); }
};

TEST_F(Dispatcher, KeepsItselfWhenALookUpStoredItBeforeItsCreationHook) {
    Scenes::Register("Street", [] {
        // The caller comes first in the scene so that its hook can ask for the dispatcher before
        // the one on Services has had its own creation hook. That dispatcher then finds itself
        // already stored, and must not take itself for an older one to remove.
        SceneObject::Create("Caller").Add<EarlyCaller>();
        SceneObject::Create("Services").Add<MainThreadDispatcher>();
    });
    EnterScene("Street");
    // Gives a pending removal the frame it may need; without it, a dispatcher that had marked
    // itself for removal could still be found below.
    AdvanceFrames(1);
    const Ref<SceneObject> services = FindObject("Services");
    ASSERT_TRUE(services);
    EXPECT_EQ(&MainThreadDispatcher::Instance(), services->Find<MainThreadDispatcher>().Get());
    EXPECT_THAT(FindAllInScene<MainThreadDispatcher>(), SizeIs(1));
}

TEST_F(Dispatcher, RunsQueuedActionsInTheNextFrameWithThoseTheyQueue) {
    MainThreadDispatcher::Instance();
    MainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("first"); });
    MainThreadDispatcher::ExecuteOnMainThread([&] {
        ran.push_back("second");
        // Queued from inside the drain, on the thread that already holds the queue's lock, so this
        // call must get through without waiting for that lock.
        MainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("queued by second"); });
    });
    EXPECT_THAT(ran, ElementsAre());
    AdvanceFrames(1);
    EXPECT_THAT(ran, ElementsAre("first", "second", "queued by second"));
    // A further frame adds nothing: the size stays 3, so actions leave the queue once they have
    // run.
    AdvanceFrames(1);
    EXPECT_THAT(ran, SizeIs(3));
}

TEST_F(Dispatcher, AFailingActionIsLoggedAndTheRestWaitForTheNextFrame) {
    MainThreadDispatcher::Instance();
    MainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("before"); });
    // The exception ends this frame's drain. The action must be off the queue by then: if it
    // stayed at the front, the next frame would fail on it again and "after" would never run.
    MainThreadDispatcher::ExecuteOnMainThread([] { throw std::runtime_error("service callback failed"); });
    MainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("after"); });
    AdvanceFrames(1);
    EXPECT_THAT(ran, ElementsAre("before"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("service callback failed")));
    AdvanceFrames(1);
    EXPECT_THAT(ran, ElementsAre("before", "after"));
}

TEST_F(Dispatcher, TakesActionsFromManyThreadsAndRunsEachOnceOnTheMainThreadInTheirOrder) {
    MainThreadDispatcher::Instance();
    constexpr int Threads = 4;
    constexpr int ActionsEach = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::vector<int>> order(Threads);  // Written on the main thread only.
    std::atomic<int> offMainThread = 0;

    std::vector<std::thread> producers;
    for (int producer = 0; producer < Threads; ++producer) {
        producers.emplace_back([&, producer] {
            for (int action = 0; action < ActionsEach; ++action) {
                // The producer and action numbers are captured by value because the loops have
                // moved on by the time the action runs.
                MainThreadDispatcher::ExecuteOnMainThread([&, producer, action] {
                    if (std::this_thread::get_id() != mainThread) ++offMainThread;
                    order[producer].push_back(action);
                });
                // Yields at actions 0, 50, 100 and so on, ten times a thread, to mix the producers
                // with each other and with the frames.
                if (action % 50 == 0) std::this_thread::yield();
            }
        });
    }
    const auto allRan = [&] {
        // The sizes change only inside AdvanceFrames, on this same thread, so they can be read
        // here without a lock. A surplus also ends the loop and is then caught by the exact size
        // check.
        return std::ranges::all_of(order, [](const auto& actions) { return actions.size() >= ActionsEach; });
    };
    // The producers run in real time, so the frames go on until they are done or real seconds have passed.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!allRan() && std::chrono::steady_clock::now() < giveUp) AdvanceFrames(1);
    // The outcome is kept and asserted only after the joins: a failed ASSERT returns at once, and
    // destroying a std::thread that is still joinable terminates the program.
    const bool done = allRan();
    for (std::thread& producer : producers) producer.join();
    // With the producers finished, one more frame runs what is left in the queue while the locals
    // it refers to still exist.
    AdvanceFrames(1);

    ASSERT_TRUE(done);
    EXPECT_EQ(offMainThread, 0);
    for (const std::vector<int>& actions : order) {
        ASSERT_THAT(actions, SizeIs(ActionsEach));
        EXPECT_TRUE(std::ranges::is_sorted(actions)) << "each thread's actions run in the order it queued them";
    }
}

TEST_F(Dispatcher, AThreadThatQueuesDuringTheDrainWaitsForTheNextFrame) {
    MainThreadDispatcher::Instance();
    std::atomic<bool> started = false;
    std::atomic<bool> queued = false;
    std::thread latecomer;
    // The thread is started by an action, so its own call is sure to come while the drain is under
    // way.
    MainThreadDispatcher::ExecuteOnMainThread([&] {
        latecomer = std::thread([&] {
            started = true;
            MainThreadDispatcher::ExecuteOnMainThread([&] { ran.push_back("latecomer"); });
            queued = true;
        });
        while (!started) std::this_thread::yield();
        // The flag is raised just before the queueing call, so this pause gives the thread time to
        // reach the lock and block there.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(queued) << "the drain holds the queue's lock";
        ran.push_back("drained");
    });
    AdvanceFrames(1);
    // The join has to wait until the frame is over. Inside the action it would deadlock, as the
    // thread cannot finish until the drain lets go of the lock.
    latecomer.join();
    EXPECT_THAT(ran, ElementsAre("drained"));
    AdvanceFrames(1);
    EXPECT_THAT(ran, ElementsAre("drained", "latecomer"));
}

/// Waits on shared wait objects, noting when each wait ended.
class Waiter final : public Component {
public:
    // Holds game times from WaitGameTime and real times from WaitRealTime, so each entry must be
    // compared with a start read from the same clock.
    std::vector<float> Woke;

    Routine WaitGameTime(float seconds) {
        co_await MainThreadDispatcher::GetWaitForSeconds(seconds);
        Woke.push_back(Time::Now());
    }
    Routine WaitRealTime(float seconds) {
        co_await MainThreadDispatcher::GetWaitForRealTimeSeconds(seconds);
        Woke.push_back(Time::RealNow());
    }
};

TEST_F(Dispatcher, SharesOneWaitObjectPerExactDurationAndEachWaiterWaitsInFull) {
    const Wait& wait = MainThreadDispatcher::GetWaitForSeconds(1.5f);
    EXPECT_EQ(&MainThreadDispatcher::GetWaitForSeconds(1.5f), &wait);
    // Durations are matched exactly, not within a tolerance: 1.50001f is a different float from
    // 1.5f and gets its own object.
    EXPECT_NE(&MainThreadDispatcher::GetWaitForSeconds(1.50001f), &wait);
    EXPECT_EQ(wait.WaitsFor(), Wait::Kind::GameTime);
    EXPECT_EQ(wait.Duration(), 1.5f);
    const Wait& real = MainThreadDispatcher::GetWaitForRealTimeSeconds(1.5f);
    EXPECT_NE(&real, &wait);
    EXPECT_EQ(real.WaitsFor(), Wait::Kind::RealTime);
    // NaN is not equal to itself, so a look-up by plain comparison would miss the stored entry and
    // add another at each call.
    EXPECT_EQ(&MainThreadDispatcher::GetWaitForSeconds(std::nanf("")),
              &MainThreadDispatcher::GetWaitForSeconds(std::nanf("")));

    Waiter& waiter = SceneObject::Create("Waiter").Add<Waiter>();
    const float start = Time::Now();
    waiter.StartRoutine(waiter.WaitGameTime(0.5f));
    AdvanceSeconds(0.3);
    // Joins the same wait object 0.3 s late and still wakes at 0.3 + 0.5 = 0.8 s, so the object
    // cannot be what holds the start of a wait.
    waiter.StartRoutine(waiter.WaitGameTime(0.5f));
    AdvanceSeconds(1);
    ASSERT_THAT(waiter.Woke, SizeIs(2));
    EXPECT_NEAR(waiter.Woke[0] - start, 0.5f, 0.05f);
    EXPECT_NEAR(waiter.Woke[1] - start, 0.8f, 0.05f);

    waiter.Woke.clear();
    // Scale 0 stops game time while real time goes on, so the game-time wait started below is
    // still pending when the test ends.
    Time::SetScale(0);
    const float realStart = Time::RealNow();
    waiter.StartRoutine(waiter.WaitGameTime(0.2f));
    waiter.StartRoutine(waiter.WaitRealTime(0.2f));
    AdvanceSeconds(0.5);
    ASSERT_THAT(waiter.Woke, SizeIs(1)) << "only the real-time wait ends while the game is paused";
    EXPECT_NEAR(waiter.Woke[0] - realStart, 0.2f, 0.05f);
}

}  // namespace
}  // namespace Game
