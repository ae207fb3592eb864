/*
 * Checks what a reference does once its target is destroyed, whether at once, at the end of the
 * frame or after a delay, and how it behaves as a key, as a copy and as a view through an
 * interface. The tests take references while the target lives and look at them again later: a lost
 * target reads as none, and using it throws. The last tests also watch which hooks a destruction
 * runs and what those hooks can still reach.
 */
#include <map>
#include <thread>
#include <unordered_map>

#include "engine/core/OrderedMap.h"
#include "tests/engine/scene/Journal.h"

namespace Harness {
namespace {

using testing::ElementsAre;

using References = JournalTest;

// Does not derive from Component, so a search for it or a reference to it has to work through a
// type that knows nothing of components.
class Damageable {
public:
    virtual ~Damageable() = default;
    virtual void Hit() = 0;
};

class Barrel : public Component, public Damageable {
public:
    void Hit() override { ++Hits; }
    int Hits = 0;
};

TEST_F(References, AReferenceReadsAsNoneOnceItsTargetIsDestroyedAndStaysAGoodKey) {
    SceneObject& object = SceneObject::Create("Barrel");
    const Ref<SceneObject> owner = object;
    const Ref<Barrel> barrel = object.Add<Barrel>();
    // The keys go in while the targets live and are looked up after their end. Order, hash and
    // equality must therefore rest on something that outlasts the target, not on the pointer,
    // which reads as null by then.
    std::map<Ref<SceneObject>, int> ordered{{owner, 1}};
    std::unordered_map<Ref<Barrel>, int> hashed{{barrel, 2}};
    OrderedMap<Ref<Barrel>, int> walked{{barrel, 3}};

    Destroy(object);
    EXPECT_TRUE(owner);  // Destruction waits for the end of the frame.
    AdvanceFrames(1);

    EXPECT_FALSE(owner);
    EXPECT_FALSE(barrel);
    EXPECT_EQ(barrel.Get(), nullptr);
    EXPECT_EQ(ordered.at(owner), 1);
    EXPECT_EQ(hashed.at(barrel), 2);
    EXPECT_EQ(walked.at(barrel), 3);
    EXPECT_EQ(Ref<Barrel>(barrel), barrel);
    // Both sides read as none, yet they differ: a reference that lost its target is not the same
    // as one that never had any.
    EXPECT_NE(Ref<Barrel>(), barrel);
}

TEST_F(References, UsingANoneReferenceThrows) {
    Ref<Barrel> barrel = SceneObject::Create("Barrel").Add<Barrel>();
    DestroyNow(barrel);
    EXPECT_THROW(barrel->Hit(), NoneReferenceError);
    // The throw covers a lost target, a reference that was never set and one turned into an
    // interface after the loss.
    EXPECT_THROW(*Ref<Transform>(), NoneReferenceError);
    EXPECT_THROW(Ref<Damageable>(barrel)->Hit(), NoneReferenceError);
}

// A service thread copies the closures it hands to the main thread; a tree that the main thread copies meanwhile must
// not re-point them.
TEST_F(References, ACopyMadeOnAnotherThreadKeepsItsTargetWhileATreeIsCopied) {
    Barrel& barrel = SceneObject::Create("Barrel").Add<Barrel>();
    const Ref<Barrel> original = barrel;
    Ref<Barrel> copied;
    {
        Detail::CopyTable copying;  // As while the barrel's tree is instantiated.
        copying.Enlist(original.Id());
        // The join ends the copy while the table still exists, which is the case under test, and
        // before the result is read below.
        std::thread([&] { copied = original; }).join();
    }
    EXPECT_EQ(copied, original);
    EXPECT_EQ(copied.Get(), &barrel);
}

TEST_F(References, AReferenceToAnInterfaceFollowsItsImplementation) {
    SceneObject& object = SceneObject::Create("Barrel");
    Barrel& barrel = object.Add<Barrel>();
    const Ref<Damageable> target = object.Find<Damageable>();
    target->Hit();
    EXPECT_EQ(barrel.Hits, 1);
    // References of different types are equal when they lead to the same component, even though
    // the interface is another base of it.
    EXPECT_EQ(target, Ref<Barrel>(barrel));
    EXPECT_TRUE(target.As<Barrel>());
    EXPECT_FALSE(target.As<Transform>());
}

TEST_F(References, ATimedDestructionWaitsForItsGameTime) {
    const Ref<SceneObject> object = SceneObject::Create("Smoke");
    Destroy(object, 1);
    AdvanceSeconds(0.9);
    EXPECT_TRUE(object);
    // The second at scale 0 adds no game time, so the object still has 0.1 s to live when the
    // scale returns.
    Time::SetScale(0);
    AdvanceSeconds(1);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    AdvanceSeconds(0.1);
    EXPECT_FALSE(object);
}

TEST_F(References, DestroyingAComponentLeavesItsObject) {
    SceneObject& object = SceneObject::Create("Lamp");
    const Ref<Probe> probe = object.Add<Probe>("a");
    Destroy(probe);
    AdvanceFrames(1);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(object.Find<Probe>());
    // The one component left is the transform.
    EXPECT_THAT(object.Components(), testing::SizeIs(1));
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a.Create", "a.Enable", "a.FirstFrame", "a.Frame", "a.Disable(component)", "a.Destroy"));

    DestroyNow(object.GetTransform());
    EXPECT_THAT(TakeErrors(), ElementsAre("Lamp: a transform can only be destroyed with its object"));
    EXPECT_TRUE(object.Find<Transform>());
}

TEST_F(References, DestroyHooksStillReachEverythingDestroyedAlongWithThem) {
    SceneObject& root = SceneObject::Create("Car");
    SceneObject& wheel = root.AddChild("Wheel");
    const Ref<Barrel> tank = wheel.Add<Barrel>();
    Probe& probe = root.Add<Probe>("car");
    bool reachedTank = false;
    // The tank sits on a child, yet this hook of the root can still follow the reference and read
    // the name of its object. It turns to none only after the hooks have run.
    probe.OnDestroyDo = [&](Probe&) { reachedTank = bool(tank) && tank->GetObject().Name() == "Wheel"; };
    DestroyNow(root);
    EXPECT_TRUE(reachedTank);
    EXPECT_FALSE(tank);
}

}  // namespace
}  // namespace Harness
