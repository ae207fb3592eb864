/*
 * Follows pooled objects on their way back: switched off, told through DeInit, put under the
 * pool's wrapper and offered again. The first taking from a pool makes two copies, which is why
 * two vacant objects are expected once everything is back. Callbacks and delayed returns are tied
 * to a single taking, so several tests give an object back and take it again to see that nothing
 * carries over. That works because the object returned last is the next one handed out.
 */
#include "tests/game/core/pools/PoolFixture.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(Pools, AReturnedObjectIsSwitchedOffToldAndVacantAgainUnderItsWrapper) {
    SceneObject& taken = manager.GetFromPool(spark, Vec3(5, 1, 2), NoRotation);
    // Drops the events from making and taking the object, so that what remains comes from the
    // return alone.
    EventsOf(taken).clear();

    EXPECT_TRUE(manager.ReturnToPool(taken));
    // The object is already disabled when DeInit reaches it.
    EXPECT_THAT(EventsOf(taken), ElementsAre("disable", "deinit"));
    EXPECT_FALSE(taken.IsSwitchedOn());
    EXPECT_EQ(taken.GetTransform().Parent(), Ref(manager.GetConfig(spark)->Wrapper->GetTransform()));
    EXPECT_THAT(taken.GetTransform().Position(), Harness::IsNear(Vec3(0)));
    EXPECT_EQ(Vacant(spark), 2);
    EXPECT_EQ(manager.ItemInUseCount(), 0);
    EXPECT_EQ(manager.GetConfig(spark)->ItemsInUse, 0);
    EXPECT_FALSE(manager.PrefabOf(taken));

    EXPECT_EQ(&manager.GetFromPool(spark), &taken) << "the last one given back is the next one taken";
}

TEST_F(Pools, OnlyObjectsOfThePoolsAnswerTrueWhenGivenBack) {
    SceneObject& taken = manager.GetFromPool(spark);
    const Ref<Recorder> recorder = taken.Find<Recorder>();
    EXPECT_TRUE(manager.ReturnToPool(recorder)) << "a component stands for its object";
    // A second return answers true but changes nothing: the count below stays at 2 instead of
    // rising to 3.
    EXPECT_TRUE(manager.ReturnToPool(taken)) << "already vacant under the manager";
    // The wrapper was never taken, but it stands under the manager and so counts as belonging to
    // the pools.
    EXPECT_TRUE(manager.ReturnToPool(manager.GetConfig(spark)->Wrapper));
    EXPECT_EQ(Vacant(spark), 2);

    SceneObject& stranger = SceneObject::Create("Stranger");
    EXPECT_FALSE(manager.ReturnToPool(stranger));
    EXPECT_FALSE(manager.ReturnToPool(nullptr));
    EXPECT_FALSE(manager.ReturnToPoolWithDelay(stranger, 1));
    EXPECT_FALSE(manager.AddBeforeReturnEvent(stranger, [](SceneObject&) {}));
    EXPECT_TRUE(stranger.IsActive());
}

/// Registers methods of its own as before-return callbacks.
class Watcher final : public Component {
public:
    std::vector<std::string> Heard;

    // Notes the name as well, to show that the callback is handed the pooled object itself.
    void First(SceneObject& pooled) { Heard.push_back("first " + pooled.Name()); }
    void Second(SceneObject&) { Heard.push_back("second"); }
};

TEST_F(Pools, BeforeReturnCallbacksRunOnceLatestFirstForOneTakingOnly) {
    Watcher& watcher = SceneObject::Create("Watcher").Add<Watcher>();
    SceneObject& taken = manager.GetFromPool(spark);
    const Ref<Watcher> watching = watcher;
    EXPECT_TRUE(manager.AddBeforeReturnEvent(taken, PoolManager::PoolEvent(watching, &Watcher::First)));
    EXPECT_TRUE(manager.AddBeforeReturnEvent(taken, PoolManager::PoolEvent(watching, &Watcher::Second)));
    // Repeats the first registration. It answers true but adds no second call and does not move
    // the first: "first" is heard once, after "second".
    EXPECT_TRUE(manager.AddBeforeReturnEvent(taken, PoolManager::PoolEvent(watching, &Watcher::First)));
    EXPECT_TRUE(manager.AddBeforeReturnEvent(taken, [](SceneObject&) { throw std::runtime_error("callback broke"); }));
    EXPECT_TRUE(manager.AddBeforeReturnEvent(taken, [&](SceneObject& pooled) {
        watcher.Heard.push_back(pooled.IsSwitchedOn() ? "still on" : "already off");
    }));

    manager.ReturnToPool(taken);
    // Latest first: the lambda notes "still on", which shows that callbacks run before the object
    // is switched off. The throwing callback is logged and skipped over, then Second and First
    // follow.
    EXPECT_THAT(watcher.Heard, ElementsAre("still on", "second", "first Spark(Clone)"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("callback broke")));
    EXPECT_EQ(manager.ItemInUseCount(), 0) << "the return went on";

    watcher.Heard.clear();
    // Hands out the same object, as it was the last returned. Its next return is silent because
    // the earlier callbacks were used up.
    manager.GetFromPool(spark);
    manager.ReturnToPool(taken);
    EXPECT_THAT(watcher.Heard, IsEmpty());
    EXPECT_FALSE(manager.AddBeforeReturnEvent(taken, PoolManager::PoolEvent(watching, &Watcher::First)));
}

TEST_F(Pools, AReturnFromInsideTheSameReturnIsIgnored) {
    SceneObject& taken = manager.GetFromPool(spark);
    std::vector<bool> nested;
    // Runs in the middle of the outer return. The nested return answers true without starting
    // over, while the new callback is refused.
    manager.AddBeforeReturnEvent(taken, [&](SceneObject& pooled) {
        nested.push_back(manager.ReturnToPool(pooled));
        nested.push_back(manager.AddBeforeReturnEvent(pooled, [](SceneObject&) {}));
    });
    EXPECT_TRUE(manager.ReturnToPool(taken));
    EXPECT_THAT(nested, ElementsAre(true, false)) << "the object is on its way back; a late callback would go unheard";
    EXPECT_EQ(Vacant(spark), 2);
    EXPECT_EQ(manager.ItemInUseCount(), 0);
    // Were the object listed twice, both takings would yield the same one.
    EXPECT_NE(&manager.GetFromPool(spark), &manager.GetFromPool(spark)) << "listed as vacant once";
}

TEST_F(Pools, ADelayedReturnWaitsGameTimeAndBelongsToItsTaking) {
    SceneObject& taken = manager.GetFromPool(spark);
    EXPECT_TRUE(manager.ReturnToPoolWithDelay(taken, 1));
    // At 0.9 s the delay of 1 s is still running; the next step brings the total to 1.1 s and past
    // it.
    AdvanceSeconds(0.9);
    EXPECT_TRUE(taken.IsActive());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(taken.IsSwitchedOn());
    EXPECT_EQ(manager.ItemInUseCount(), 0);

    // Given back early and taken again: the old delay must not cut the new life short.
    SceneObject& again = manager.GetFromPool(spark);
    ASSERT_EQ(&again, &taken);
    EXPECT_TRUE(manager.ReturnToPoolWithDelay(again, 0.5f));
    manager.ReturnToPool(again);
    EXPECT_EQ(&manager.GetFromPool(spark), &taken);
    // Longer than the 0.5 s delay booked in the previous taking, which would have switched the
    // object off by now had it survived.
    AdvanceSeconds(1);
    EXPECT_TRUE(taken.IsActive());
    EXPECT_EQ(manager.PrefabOf(taken), Ref(spark));
}

}  // namespace
}  // namespace Game::Testing
