/*
 * Checks how objects are switched off and on as the viewer changes sector, and how props and spawn
 * points behave when that happens to them. City sets up the camera, the pools and the grid;
 * StartStash hands objects to a stash manager, which files them by position, so they have to be
 * placed first. Props adds a static obstacle and a box to fire at it. Respawners adds a spawn
 * point that its tests switch off and on by hand.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/character/damage/HitEntity.h"
#include "game/core/pools/IInitable.h"
#include "game/core/pools/PoolManager.h"
#include "game/core/sectors/ObjectRespawner.h"
#include "game/core/sectors/PseudoDynamicObject.h"
#include "game/core/sectors/SectorManager.h"
#include "game/core/sectors/StashManager.h"
#include "game/npc/registry/EntityManager.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;

/// A city on the default grid, seen by a camera in sector 55, with a stash manager and pools.
class City : public Harness::WorldTest {
protected:
    SceneObject& viewer = SceneObject::Create("Viewer");
    PoolManager& pools = SceneObject::Create("Pools").Add<PoolManager>();
    SectorManager* grid = nullptr;
    StashManager* stash = nullptr;

    City() {
        viewer.Add<Camera>();
        // Set before the grid is created, because the manager builds its first active set around
        // the camera. x = 99 is one metre short of sector 56.
        viewer.GetTransform().SetPosition({99, 0, 50});
        grid = &SceneObject::Create("Sectors").Add<SectorManager>();
    }

    void StartStash(std::vector<Ref<SceneObject>> managed) {
        SceneObject& holder = SceneObject::Create("Stash");
        // The list has to be complete before the manager is switched on, since it is filed at the
        // start and then emptied. The holder therefore stays inactive until the list is in place.
        holder.SetActive(false);
        stash = &holder.Add<StashManager>();
        stash->ObjectsToManage = std::move(managed);
        holder.SetActive(true);
        AdvanceFrames(1);
    }

    SceneObject& Place(const std::string& name, Vec3 position) {
        SceneObject& object = SceneObject::Create(name);
        object.GetTransform().SetPosition(position);
        return object;
    }

    // A failed ASSERT leaves only this helper, not the calling test, so later expectations still
    // run and may fail as a consequence.
    void WalkViewerTo(Vec3 position, int sector) {
        viewer.GetTransform().SetPosition(position);
        ASSERT_TRUE(AdvanceUntil([&] { return grid->ViewerSector() == sector; }, 3));
    }
};

TEST_F(City, ManagedObjectsFollowTheirSectors) {
    // By position the bench lies in sector 55, the bin in 57 and the lamp in 52, while the buoy is
    // beyond the edge at 500. Around 55 the active columns are 4 to 6, which takes in the bench
    // alone.
    SceneObject& near = Place("Bench", {50, 0, 50});
    SceneObject& ahead = Place("Bin", {250, 0, 50});
    SceneObject& away = Place("Lamp", {-250, 0, 50});
    SceneObject& lost = Place("Buoy", {900, 0, 0});
    // The null entry has to be passed over quietly: the one error expected below belongs to the
    // buoy.
    StartStash({near, ahead, away, lost, nullptr});
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << "the buoy is out of the net";
    EXPECT_TRUE(near.IsActive());
    EXPECT_FALSE(ahead.IsActive()) << "sector 57 is not around 55";
    EXPECT_FALSE(lost.IsActive());
    EXPECT_EQ(stash->ObjectsIn(-1).size(), 1u);
    EXPECT_TRUE(stash->ObjectsToManage.empty()) << "released once filed";

    // Around 56 the active columns are 5 to 7, so the bin in column 7 comes on and the lamp in
    // column 2 stays off.
    WalkViewerTo({101, 0, 50}, 56);
    EXPECT_TRUE(ahead.IsActive());
    EXPECT_FALSE(away.IsActive());
    // x = -101 falls in column 3, which makes columns 2 to 4 active and leaves out both the bench
    // and the bin.
    WalkViewerTo({-101, 0, 50}, 53);
    EXPECT_FALSE(ahead.IsActive());
    EXPECT_FALSE(near.IsActive()) << "sector 55 is two columns away";
    EXPECT_TRUE(away.IsActive()) << "sector 52";
    EXPECT_EQ(StashManager::Instance().Get(), stash);
}

/// A prop in the air with a box shape, and a heavy box flying at it.
class Props : public City {
protected:
    SceneObject& prop = Place("Barrier", {0, 5, 0});
    PseudoDynamicObject& barrier = prop.Add<PseudoDynamicObject>();

    Props() { prop.Add<BoxCollider>(); }

    // The box starts 3 m from the prop and at the same height. Without gravity it keeps that
    // height, and at 10 m/s it covers 5 m in the half second the tests wait, enough to reach the
    // prop.
    RigidBody& Launch(float mass, float speed) {
        SceneObject& car = Place("Car", {-3, 5, 0});
        car.Add<BoxCollider>();
        RigidBody& body = car.Add<RigidBody>();
        body.SetMass(mass);
        body.SetUsesGravity(false);
        body.SetVelocity({speed, 0, 0});
        return body;
    }
};

TEST_F(Props, AHardHitMakesThePropDynamicAndTheHitterKeepsItsSpeed) {
    // The car carries 1000 * 10 = 10000, ten times this threshold. The next test sets the
    // threshold far above that figure, so the same launch has the opposite result.
    barrier.StayImpulse = 1000;
    RigidBody& car = Launch(1000, 10);
    AdvanceSeconds(0.5);
    EXPECT_TRUE(barrier.IsDynamic());
    EXPECT_TRUE(prop.Find<RigidBody>());
    EXPECT_GT(car.Velocity().x, 9) << "the prop was no obstacle";
}

TEST_F(Props, ASoftHitLeavesThePropStatic) {
    barrier.StayImpulse = 1e9f;
    RigidBody& car = Launch(1000, 10);
    AdvanceSeconds(0.5);
    EXPECT_FALSE(barrier.IsDynamic());
    EXPECT_FALSE(prop.Find<RigidBody>());
    EXPECT_LT(car.Velocity().x, 5) << "the car was stopped";
}

TEST_F(Props, APushedPropIsSlowedToItsLimitOnlyDuringItsFirstSeconds) {
    // For a mass of 100 this push is worth 120 m/s, yet the speed read below is 75, the limit. The
    // second push is worth 60 m/s and comes after the limited time: 75 + 60 = 135, above both the
    // limit and the 120 checked.
    barrier.ReplaceOnDynamic({100 * 120, 0, 0}, Vec3(0));
    AdvanceFrames(2);
    const Ref<RigidBody> body = prop.Find<RigidBody>();
    ASSERT_TRUE(body);
    // Falling would add its own speed to the length measured here and after the wait.
    body->SetUsesGravity(false);
    EXPECT_NEAR(Length(body->Velocity()), 75, 0.01f);

    AdvanceSeconds(5.1);
    barrier.ReplaceOnDynamic({100 * 60, 0, 0}, Vec3(0));
    AdvanceFrames(2);
    EXPECT_GT(Length(body->Velocity()), 120) << "the clamp is over";
}

TEST_F(Props, AStashedPropComesBackStaticAtItsFirstPose) {
    StartStash({prop});
    barrier.ReplaceOnDynamic({0, 2000, 500}, {0, 300, 0});
    AdvanceSeconds(1);
    EXPECT_GT(Distance(prop.GetTransform().Position(), {0, 5, 0}), 1);

    // Keeps two cases apart: losing the component's enabled state must leave the prop as it is,
    // while being stashed resets it.
    barrier.SetEnabled(false);
    EXPECT_TRUE(prop.Find<RigidBody>()) << "disabling the component alone changes nothing";
    barrier.SetEnabled(true);

    // Calls the manager directly, without moving the viewer. The prop was filed under 55 from its
    // starting place, (0, 5, 0).
    stash->SectorsToStash({55});
    EXPECT_FALSE(prop.Find<RigidBody>());
    stash->SectorsToUnstash({55});
    EXPECT_THAT(prop.GetTransform().Position(), IsNear({0, 5, 0}));
    EXPECT_FALSE(barrier.IsDynamic());
    // If a body had been left on the prop, half a second would be enough for it to fall visibly.
    AdvanceSeconds(0.5);
    EXPECT_THAT(prop.GetTransform().Position(), IsNear({0, 5, 0})) << "no body moves it";
}

/// A character's damageable body, alive again each time it is taken from its pool.
class Body final : public HitEntity, public IInitable {
public:
    void Init() override { Initialization(); }
    void DeInit() override {}
};

/// A spawn point of characters, with its placeholder model.
class Respawners : public City {
protected:
    const SceneObject& walker = Template("Walker", [](SceneObject& root) { root.Add<Body>(); });
    SceneObject& point = Place("WalkerPoint", {20, 0, 30});

    template <class T = ObjectRespawner>
    T& StartRespawner(float respawnTime = 2) {
        // The point is off while the respawner gets its settings, because switching it on makes it
        // spawn at once, with whatever template and type it has by then.
        point.SetActive(false);
        point.AddChild("Placeholder");
        T& respawner = point.Add<T>();
        respawner.ObjectPrefab = walker;
        respawner.ObjectType = RespawnedObjectType::Entity;
        respawner.RespawnTime = respawnTime;
        point.SetActive(true);
        return respawner;
    }

    // Coming back on is the moment when the respawner decides whether to spawn, so tests call this
    // to ask it again.
    void SwitchOffAndOn() {
        point.SetActive(false);
        point.SetActive(true);
    }
};

TEST_F(Respawners, AKilledCharacterComesBackOnlyAfterTheRespawnTime) {
    ObjectRespawner& respawner = StartRespawner();
    const Ref<SceneObject> first = respawner.GetControlledObject();
    ASSERT_TRUE(first);
    EXPECT_THAT(first->GetTransform().Position(), IsNear({20, 0, 30}));
    // The placeholder is still allowed to exist in the frame of the spawn, so its removal is
    // checked one frame later.
    AdvanceFrames(1);
    EXPECT_EQ(point.GetTransform().ChildCount(), 0) << "the placeholder made way";

    AdvanceSeconds(1);
    // The order matters: the object has to be dead when it goes back to the pool, because one that
    // returns alive is replaced without a wait.
    first->FindInChildren<Body>()->Die();
    const float killedAt = Time::Now();
    pools.ReturnToPool(first);
    EXPECT_FALSE(respawner.GetControlledObject());
    // The stored time already includes the 2 seconds of RespawnTime, so it is the earliest moment
    // of return, not the moment of the loss.
    EXPECT_FLOAT_EQ(respawner.LostControllTime(), killedAt + 2);

    SwitchOffAndOn();
    EXPECT_FALSE(respawner.GetControlledObject()) << "too soon";
    // With the second attempt made no sooner than 2.1 seconds after the kill, the wait of 2
    // seconds is over.
    AdvanceSeconds(2.1);
    SwitchOffAndOn();
    ASSERT_TRUE(respawner.GetControlledObject());
    EXPECT_EQ(respawner.GetControlledObject(), first) << "the pool gave the same object back";
    EXPECT_FALSE(
        Character::Extras::EntityManager::Instance().EntityWasKilled(first->FindInChildren<Body>()->GetObject()))
        << "alive again";

    pools.ReturnToPool(first);
    SwitchOffAndOn();
    EXPECT_TRUE(respawner.GetControlledObject()) << "went back alive, so it is replaced at once";
}

TEST_F(Respawners, ACharacterThatWentBackAliveIsReplacedAtOnce) {
    // No time passes in this test, so a wait of 60 seconds would show if it were applied.
    ObjectRespawner& respawner = StartRespawner(60);
    pools.ReturnToPool(respawner.GetControlledObject());
    SwitchOffAndOn();
    EXPECT_TRUE(respawner.GetControlledObject());
    EXPECT_TRUE(respawner.GetControlledObject()->IsActive());
}

TEST_F(Respawners, ATakenCollectionRespawnerSpawnsNothing) {
    ObjectRespawner& respawner = StartRespawner();
    pools.ReturnToPool(respawner.GetControlledObject());
    // The object went back alive, which would normally bring a replacement at once; the taken mark
    // is what prevents it.
    respawner.SetIsTaken(true);
    SwitchOffAndOn();
    EXPECT_FALSE(respawner.GetControlledObject());
}

TEST_F(Respawners, ANewTemplateGivesTheCurrentObjectBackAndSpawnsAtOnce) {
    auto& garage = StartRespawner<ControlableObjectRespawner>(60);
    const Ref<SceneObject> old = garage.GetControlledObject();
    const SceneObject& van = Template("Van", [](SceneObject&) {});

    // The last argument asks for an immediate spawn, and even so a null template leaves the
    // current object in place.
    garage.SetNewObject(nullptr, RespawnedObjectType::None, true);
    EXPECT_EQ(garage.GetControlledObject(), old) << "a missing template is ignored";

    garage.SetNewObject(van, RespawnedObjectType::None, true);
    EXPECT_FALSE(old->IsActive()) << "back in its pool";
    ASSERT_TRUE(garage.GetControlledObject());
    // Compares addresses, so the new object has to come from this very template and not from
    // another of the same name.
    EXPECT_EQ(pools.PrefabOf(garage.GetControlledObject()).Get(), &van);
    EXPECT_EQ(garage.ObjectType, RespawnedObjectType::Entity) << "type None keeps the type";
}

}  // namespace
}  // namespace Game
