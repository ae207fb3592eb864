/*
 * Covers the way out of a pool: finding or making a copy, detaching it, switching it on and
 * telling its components. A pool starts with two copies; a taking that leaves none vacant queues a
 * request for three more, served in the background one object at a time. Takings never wait for
 * that queue, since an empty pool makes a copy at once until it reaches its limit of 100. Many
 * checks identify copies by the recorder's Made number, which the fixture restarts for each test,
 * so the order of takings matters.
 */
#include "tests/game/core/pools/PoolFixture.h"

namespace Game::Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::ThrowsMessage;

TEST_F(Pools, TheFirstTakeMakesAWrapperOfTwoSwitchedOffCopiesAndTakesTheLatest) {
    const Quat turned = FromEuler(Vec3(0, 90, 0));
    SceneObject& taken = manager.GetFromPool(spark, Vec3(3, 0, 4), turned);

    const PoolManager::PoolConfig* config = manager.GetConfig("Spark");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Wrapper->Name(), "Spark_Pool");
    EXPECT_EQ(config->Wrapper->GetTransform().Parent(), Ref(manager.GetTransform()));
    ASSERT_EQ(Vacant(spark), 1);
    const SceneObject& vacant = config->Wrapper->GetTransform().Child(0).GetObject();
    EXPECT_FALSE(vacant.IsSwitchedOn());
    EXPECT_THAT(vacant.GetTransform().Position(), Harness::IsNear(Vec3(0)));

    EXPECT_EQ(taken.Name(), "Spark(Clone)");
    // Copies 1 and 2 were made and the later one is handed out, leaving copy 1 under the wrapper.
    EXPECT_EQ(taken.Find<Recorder>()->Made, 2);
    EXPECT_TRUE(taken.IsActive());
    EXPECT_FALSE(taken.GetTransform().Parent());
    EXPECT_THAT(taken.GetTransform().Position(), Harness::IsNear(Vec3(3, 0, 4)));
    EXPECT_THAT(taken.GetTransform().Forward(), Harness::IsNear(turned * Axis::Forward));
    // The first enable and disable come from making the copy and storing it as vacant, the second
    // enable and the init from taking it.
    EXPECT_THAT(EventsOf(taken), ElementsAre("enable", "disable", "enable", "init")) << "switched on before Init";

    EXPECT_EQ(manager.TotalItemsCount(), 2);
    EXPECT_EQ(manager.ItemInUseCount(), 1);
    EXPECT_EQ(config->ItemsInUse, 1);
    EXPECT_EQ(manager.PrefabOf(taken), Ref(spark));

    AdvanceSeconds(2);
    EXPECT_EQ(Vacant(spark), 1) << "no refill while an object is vacant";
}

TEST_F(Pools, EmptiedPoolsAreRefilledInTheBackgroundOneObjectATickInOrderOfRequest) {
    Take(spark, 2);  // Queues a request for 3.
    ASSERT_EQ(Vacant(spark), 0);
    Take(spark, 1);  // Made at once, and a second request for 3 waits behind the first.
    EXPECT_EQ(manager.TotalItemsCount(), 3);
    Take(smoke, 2);  // A third request, for the other pool.

    std::vector<int> sparksAfterEachTick;
    for (int tick = 0; tick < 6; ++tick) {
        const int before = manager.TotalItemsCount();
        // Waits until the total grows, so each pass sees exactly the next object made. The time
        // limit fails the test if the queue stalls.
        ASSERT_TRUE(AdvanceUntil([&] { return manager.TotalItemsCount() > before; }, 0.65)) << "tick " << tick;
        sparksAfterEachTick.push_back(Vacant(spark));
        EXPECT_EQ(Vacant(smoke), 0) << "the smoke request waits its turn";
    }
    // Two requests for three sparks give six, and both are served before the smoke request that
    // was queued after them.
    EXPECT_THAT(sparksAfterEachTick, ElementsAre(1, 2, 3, 4, 5, 6));

    AdvanceSeconds(2);
    EXPECT_EQ(Vacant(smoke), 3);
    // Waits again to show that the counts hold still once the queue is empty.
    AdvanceSeconds(2);
    EXPECT_EQ(Vacant(spark), 6);
    EXPECT_EQ(Vacant(smoke), 3) << "served requests are gone";
}

TEST_F(Pools, RefillsThatFindTheirPoolStockedBeyondItsUseAreDropped) {
    const auto sparks = Take(spark, 5);  // Each emptying on the way queues a request for 3: four of them.
    for (const auto& taken : sparks) manager.ReturnToPool(taken);
    ASSERT_EQ(Vacant(spark), 5);
    AdvanceSeconds(10);
    EXPECT_EQ(Vacant(spark), 5) << "five idle objects are more than none in use needs";

    // Empties the stock of five with the last taking, which queues one request for 3. With five in
    // use, three vacant are not more than the use, so this request is served in full.
    Take(spark, 5);
    AdvanceSeconds(10);
    EXPECT_EQ(Vacant(spark), 3) << "a pool in use is stocked as before";
}

TEST_F(Pools, AFullPoolWarnsRefusesToTakeAndDoesNotHoldUpOtherPools) {
    const auto sparks = Take(spark, 100);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
    // This is the 101st taking: nothing is vacant and no copy may be added. A full pool throws
    // with the same text as an unknown one, and the warning is what tells them apart.
    EXPECT_THAT([&] { manager.GetFromPool(spark); }, ThrowsMessage<std::runtime_error>("No such pool named Spark"));
    EXPECT_THAT(TakeWarnings(), ElementsAre("PoolManager: pool, named Spark exceed maximum object count 100"));
    EXPECT_EQ(manager.ItemInUseCount(), 100);
    EXPECT_EQ(manager.TotalItemsCount(), 100);

    // Dozens of spark requests were queued on the way; none can be served, and the smoke request behind them is.
    Take(smoke, 2);
    EXPECT_TRUE(AdvanceUntil([&] { return Vacant(smoke) > 0; }, 1.3));
    // Each also accepts an empty list, so the check asks only that no other warning appears, not
    // that one does.
    EXPECT_THAT(TakeWarnings(), Each(HasSubstr("pool, named Spark exceed")));
    // 100 sparks, two smokes taken and the first smoke from the refill.
    EXPECT_EQ(manager.TotalItemsCount(), 103);

    // The limit is on copies, not takings: a returned object can be handed out again while the
    // pool stays at 100.
    manager.ReturnToPool(sparks[0]);
    EXPECT_EQ(manager.GetFromPool(spark).Name(), "Spark(Clone)");
}

TEST_F(Pools, ADestroyedVacantObjectIsDiscardedAndReplaced) {
    manager.InitPoolingPrefab(spark, 2);
    const Transform& wrapper = manager.GetConfig(spark)->Wrapper->GetTransform();
    // Copy 2 is next in line for taking. With it destroyed, the pool must pass over the dead entry
    // and hand out copy 1.
    DestroyNow(wrapper.Child(1).GetObject());
    SceneObject& first = manager.GetFromPool(spark);
    EXPECT_EQ(first.Find<Recorder>()->Made, 1);

    manager.ReturnToPool(first);
    DestroyNow(first);
    SceneObject& replacement = manager.GetFromPool(spark);
    // Copy 1 was destroyed while vacant too, so nothing is left and a third copy is made on the
    // spot.
    EXPECT_EQ(replacement.Find<Recorder>()->Made, 3);
    EXPECT_TRUE(replacement.IsActive());
    EXPECT_EQ(manager.ItemInUseCount(), 1);
}

TEST_F(Pools, ADestroyedWrapperIsMadeAgainForTheObjectsThatReplaceItsOwn) {
    SceneObject& taken = manager.GetFromPool(spark);
    DestroyNow(manager.GetConfig(spark)->Wrapper);  // Its vacant object goes with it.

    SceneObject& replacement = manager.GetFromPool(spark);
    // Copy 2 is still out and copy 1 went with the wrapper, so the replacement is copy 3.
    EXPECT_EQ(replacement.Find<Recorder>()->Made, 3);
    const Ref<SceneObject> wrapper = manager.GetConfig(spark)->Wrapper;
    ASSERT_TRUE(wrapper);
    EXPECT_EQ(wrapper->Name(), "Spark_Pool");
    EXPECT_EQ(wrapper->GetTransform().Parent(), Ref(manager.GetTransform()));

    // An object taken before its wrapper was destroyed goes back under the new wrapper.
    EXPECT_TRUE(manager.ReturnToPool(taken));
    EXPECT_EQ(taken.GetTransform().Parent(), Ref(wrapper->GetTransform()));
    // Takes the returned object with it, while the replacement is still out. That leaves the
    // single object in use counted at the end. The total is read only after this, so that growth
    // can come from the refill alone.
    DestroyNow(wrapper);
    const int made = manager.TotalItemsCount();
    EXPECT_TRUE(AdvanceUntil([&] { return manager.TotalItemsCount() > made; }, 1)) << "the queued refill goes on";
    EXPECT_EQ(Vacant(spark), 1) << "in a wrapper of its own";
    EXPECT_EQ(manager.ItemInUseCount(), 1);
}

TEST_F(Pools, TellEachInitableComponentOfTheTemplateOnceAndSurviveOneThatFails) {
    const SceneObject& twin = Template("Twin", [](SceneObject& root) {
        root.Add<Recorder>();
        root.Add<Puff>();
        // Fails on purpose. It notes "init" before throwing, so its events match those of the
        // healthy recorder, and the taking itself still succeeds.
        root.Add<Recorder>().FailInit = true;
    });
    SceneObject& taken = manager.GetFromPool(twin);
    const auto recorders = taken.FindAll<Recorder>();
    ASSERT_THAT(recorders, SizeIs(2));
    EXPECT_THAT(recorders[0]->Events, ElementsAre("enable", "disable", "enable", "init"));
    EXPECT_THAT(recorders[1]->Events, ElementsAre("enable", "disable", "enable", "init"));
    EXPECT_EQ(taken.Find<Puff>()->Inits, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cannot init")));

    // It joins the copy after it was made, and only counterparts of the template's components are
    // told, so its count stays at 0 through the next taking.
    const Spare& added = taken.Add<Spare>();  // No component of the template is a Spare.
    manager.ReturnToPool(taken);
    // Hands out the same object again, so its Puff reaches a second Init.
    manager.GetFromPool(twin);
    EXPECT_EQ(added.Inits, 0);
    EXPECT_EQ(taken.Find<Puff>()->Inits, 2);
    EXPECT_EQ(manager.ItemInUseCount(), 1);
    TakeErrors();
}

TEST_F(Pools, ComponentFormsAnswerTheCopysCounterpart) {
    const Recorder& template_ = *spark.Find<Recorder>();
    Recorder& byComponent = manager.GetFromPool(template_, Vec3(1, 2, 3), NoRotation);
    EXPECT_NE(&byComponent, &template_);
    EXPECT_THAT(byComponent.GetTransform().Position(), Harness::IsNear(Vec3(1, 2, 3)));
    Recorder& byObject = manager.GetFromPool<Recorder>(spark);
    EXPECT_NE(&byObject, &byComponent);
    // Taking by name needs a pool that already exists, because a name gives no template to make
    // one from.
    manager.InitPoolingPrefab(smoke, 1);
    Puff& byName = manager.GetFromPoolNotInitable<Puff>("Smoke", Vec3(0), NoRotation);
    // This form runs Init as well, despite its name.
    EXPECT_EQ(byName.Inits, 1);
    EXPECT_THAT([&] { manager.GetFromPool<Puff>(spark); }, ThrowsMessage<std::logic_error>(HasSubstr("no Puff")));
}

TEST_F(Pools, MisuseIsAnError) {
    EXPECT_THAT([&] { manager.GetFromPoolNotInitable("Ghost", Vec3(0), NoRotation); },
                ThrowsMessage<std::runtime_error>("No such pool named Ghost"));
    SceneObject& copy = manager.GetFromPool(spark);
    EXPECT_THAT([&] { manager.GetFromPool(copy); },
                ThrowsMessage<std::logic_error>("Prefab based objects are only allowed"));
    // Asking for 5 does not enlarge a pool that was made with 2 by the taking above.
    manager.InitPoolingPrefab(spark, 5);
    EXPECT_EQ(manager.GetConfig(spark)->InitialCount, 2) << "the pool existed already";

    Destroy(manager.GetObject());
    // Destroy takes effect with the frame, after which Instance has nothing to answer with until
    // another manager is added.
    AdvanceFrames(1);
    EXPECT_THAT([] { PoolManager::Instance(); }, ThrowsMessage<std::logic_error>("PoolManager is not initialized"));
    PoolManager& another = SceneObject::Create("More pools").Add<PoolManager>();
    EXPECT_EQ(&PoolManager::Instance(), &another);
}

TEST_F(Pools, ListTheTakenObjectsThatCarryAClassInTakingOrder) {
    std::vector<Ref<SceneObject>> sparks;
    for (int take = 0; take < 8; ++take) {
        sparks.emplace_back(manager.GetFromPool(spark));
        // Adds smokes at takings 0, 2, 4 and 6, four in all, mixed in between the sparks so that
        // the listing has to filter by class.
        if (take % 2 == 0) manager.GetFromPool(smoke);
    }
    std::array<Ref<Recorder>, 5> five;
    // Eight sparks are out, but the result stops at the size of the array and holds the five taken
    // first.
    EXPECT_EQ(manager.GetItemInUse<Recorder>(five), 5);
    for (int index = 0; index < 5; ++index) EXPECT_EQ(&five[index]->GetObject(), sparks[index].Get()) << index;

    std::array<Ref<Puff>, 8> puffs;
    // The array has room for eight; the answer is the number found, not the size.
    EXPECT_EQ(manager.GetItemInUse<Puff>(puffs), 4);
}

}  // namespace
}  // namespace Game::Testing
