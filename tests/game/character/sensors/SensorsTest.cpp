/*
 * Checks the sensors that tell a character about water, ground and walls. The fixture carries a
 * probe with a surface sensor, and Volume makes the ground and water boxes that the tests slide
 * under it or away. Water is reported through contacts, so frames must pass after each move before
 * the counts are read. The drowning and climbing tests build bodies of their own, and the climbing
 * sensors are asked directly, check by check.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/character/damage/HitEntity.h"
#include "game/character/sensors/CharacterWaterSensor.h"
#include "game/character/sensors/ClimbingSensors.h"
#include "game/character/sensors/SurfaceSensor.h"
#include "game/core/Layers.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

/// Counts the drowning calls it gets.
class Swimmer final : public HitEntity {
public:
    void Drowning(float /*waterHeight*/, float /*multiplier*/) override { ++drownings; }
    int drownings = 0;
};

class Sensors : public Harness::WorldTest {
protected:
    Sensors() {
        // The members below are made before this body runs, so the probe and its sensor already
        // exist here.
        probe.SetLayer(Layer::CollisionSensor);
        probe.Add<SphereCollider>().SetTrigger(true);
        surface.SurfaceLayerMask = LayerMask{Layer::Terrain, Layer::Water};
    }

    SceneObject& Volume(std::string name, Vec3 surfaceAt, int layer, bool trigger) {
        SceneObject& volume = SceneObject::Create(std::move(name));
        volume.GetTransform().SetPosition(surfaceAt);
        volume.SetLayer(layer);
        BoxCollider& box = volume.Add<BoxCollider>();
        box.SetTrigger(trigger);
        box.SetSize(Vec3(10, 4, 10));
        // The box is 4 m high and centred 2 m below its object, so the object's position is the
        // middle of its top face. That is why callers give the height of the surface.
        box.SetCenter(Vec3(0, -2, 0));
        return volume;
    }

    // Must stay above the sensor, which is added to this object as the members are initialised in
    // order.
    SceneObject& probe = SceneObject::Create("Probe");
    SurfaceSensor& surface = probe.Add<SurfaceSensor>();
};

TEST_F(Sensors, OverlappingWaterVolumesAreCountedOnceEachAndNeverBelowZero) {
    probe.GetTransform().SetPosition(Vec3(0, -1, 0));
    SceneObject& pond = Volume("Pond", Vec3(0, 0, 0), Layer::Water, true);
    SceneObject& bay = Volume("Bay", Vec3(2, 0.5f, 0), Layer::Water, true);
    AdvanceFrames(3);
    EXPECT_EQ(surface.WaterTriggersCount(), 2);
    EXPECT_TRUE(surface.InWater());
    EXPECT_FALSE(surface.AboveWater());

    bay.GetTransform().SetPosition(Vec3(50, 0, 0));
    AdvanceFrames(3);
    EXPECT_EQ(surface.WaterTriggersCount(), 1);
    EXPECT_TRUE(surface.InWater());
    pond.GetTransform().SetPosition(Vec3(-50, 0, 0));
    // The bay comes back in the same step in which the pond goes, so an entry and an exit are
    // counted together before the bay leaves for good.
    bay.GetTransform().SetPosition(Vec3(2, 0.5f, 0));
    AdvanceFrames(3);
    bay.GetTransform().SetPosition(Vec3(50, 0, 0));
    AdvanceFrames(3);
    EXPECT_EQ(surface.WaterTriggersCount(), 0);
    EXPECT_FALSE(surface.InWater());
}

TEST_F(Sensors, ASensorSwitchedBackOnInsideTheWaterCountsItAgain) {
    probe.GetTransform().SetPosition(Vec3(0, -1, 0));
    Volume("Pond", Vec3(0, 0, 0), Layer::Water, true);
    AdvanceFrames(3);
    ASSERT_EQ(surface.WaterTriggersCount(), 1);

    probe.SetActive(false);
    AdvanceFrames(2);
    probe.SetActive(true);
    AdvanceFrames(3);
    // One, not two: the contact from before the switch must not be added to the new one.
    EXPECT_EQ(surface.WaterTriggersCount(), 1);
    EXPECT_TRUE(surface.InWater());
}

TEST_F(Sensors, ABodyDrownsOnlyDeepInsideWaterNotBelowTheLevelOfWaterItHasLeft) {
    SceneObject& lake = Volume("Lake", Vec3(0, 5, 0), Layer::Water, true);
    SceneObject& body = SceneObject::Create("Body");
    body.GetTransform().SetPosition(Vec3(0, 3, 0));
    body.SetLayer(Layer::CollisionSensor);
    body.Add<SphereCollider>().SetTrigger(true);
    Swimmer& swimmer = body.Add<Swimmer>();
    CharacterWaterSensor& sensor = body.Add<CharacterWaterSensor>();
    sensor.Init(swimmer);
    AdvanceSeconds(0.6);
    EXPECT_GT(swimmer.drownings, 0) << "2 m under the surface";

    swimmer.drownings = 0;
    lake.GetTransform().SetPosition(Vec3(100, 5, 0));  // the street beside the lake, 5 m below its surface
    body.GetTransform().SetPosition(Vec3(0, 0, 0));
    // Set by hand, so that the last check shows the sensor clearing it and not merely leaving it
    // alone.
    swimmer.IsInWater = true;
    AdvanceSeconds(0.6);
    EXPECT_FALSE(sensor.InWater());
    EXPECT_EQ(swimmer.drownings, 0);
    EXPECT_FALSE(swimmer.IsInWater);
}

TEST_F(Sensors, TheProbeTakesTheHighestGroundAndKeepsItWhenItFindsNone) {
    Volume("Street", Vec3(0, 0, 0), Layer::Terrain, false);
    Volume("Kerb", Vec3(0, 0.5f, 0), Layer::Terrain, false);
    Volume("Sea", Vec3(0, -1, 0), Layer::Water, true);
    probe.GetTransform().SetPosition(Vec3(0, 2, 0));
    AdvanceFrames(2);
    EXPECT_TRUE(surface.AboveGround());
    EXPECT_FLOAT_EQ(surface.CurrGroundSurfaceHeight(), 0.5f);

    // The boxes reach 5 m to each side, so at x = 30 there is nothing underneath; the height stays
    // at the last ground found.
    probe.GetTransform().SetPosition(Vec3(30, 2, 0));
    AdvanceFrames(2);
    EXPECT_FALSE(surface.AboveGround());
    EXPECT_FLOAT_EQ(surface.CurrGroundSurfaceHeight(), 0.5f);
}

TEST_F(Sensors, ALostWallIsStillReportedForTenChecksAndForgottenAfterHalfASecond) {
    SceneObject& wall = SceneObject::Create("Wall");
    wall.GetTransform().SetPosition(Vec3(0, 1, 0.8f));
    // The wall spans y from -1 to 3, so the rays at 1.6 m and 0.4 m both meet it.
    wall.Add<BoxCollider>().SetSize(Vec3(4, 4, 0.2f));
    wall.SetLayer(Layer::SimpleStaticObject);
    SceneObject& climber = SceneObject::Create("Climber");
    ClimbingSensors& sensors = climber.Add<ClimbingSensors>();
    sensors.TopPoint = climber.AddChild("Top", Vec3(0, 1.6f, 0)).GetTransform();
    sensors.BottomPoint = climber.AddChild("Bottom", Vec3(0, 0.4f, 0)).GetTransform();
    sensors.HookLayerMask = LayerMask{Layer::SimpleStaticObject};

    bool hasWall = false, toTop = false;
    sensors.CheckWall(hasWall, toTop);
    EXPECT_TRUE(hasWall);
    wall.GetTransform().SetPosition(Vec3(0, 1, 30));
    for (int check = 0; check < 10; ++check) {
        sensors.CheckWall(hasWall, toTop);
        EXPECT_TRUE(hasWall) << check;
    }
    // The eleventh check without a wall. No scene time passes in the loop, so it is the number of
    // checks that runs out here.
    sensors.CheckWall(hasWall, toTop);
    EXPECT_FALSE(hasWall);

    wall.GetTransform().SetPosition(Vec3(0, 1, 0.8f));
    sensors.CheckWall(hasWall, toTop);
    wall.GetTransform().SetPosition(Vec3(0, 1, 30));
    // Now the time runs out instead: after 0.6 s the very first check reports no wall, with none
    // of the ten used.
    AdvanceSeconds(0.6);
    sensors.CheckWall(hasWall, toTop);
    EXPECT_FALSE(hasWall);

    // The top edge is at -0.5 + 2 = 1.5 m, so the ray at 0.4 m hits and the one at 1.6 m passes
    // over, which is read as having reached the top.
    wall.GetTransform().SetPosition(Vec3(0, -0.5f, 0.8f));  // its top between the two rays
    sensors.CheckWall(hasWall, toTop);
    EXPECT_TRUE(toTop);
    sensors.DisableSensorsForJumpOffTheWall();
    sensors.CheckWall(hasWall, toTop);
    EXPECT_FALSE(toTop);
    // The wall has not moved, so the answer comes back only because the pause after the jump has
    // run out.
    AdvanceSeconds(1.1);
    sensors.CheckWall(hasWall, toTop);
    EXPECT_TRUE(toTop);
}

}  // namespace
}  // namespace Game
