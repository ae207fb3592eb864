/*
 * Drives the car through the stick and keys and checks speed, gears, brake lights, steering,
 * balance and rest after the hero leaves it. Each test starts seated on the far lane, because the
 * fixture's constructor does the boarding and the move. Speeds are signed, negative in reverse,
 * and are compared with the car's own MaxSpeed.
 */
#include "engine/physics/Collider.h"
#include "game/core/Layers.h"
#include "game/vehicles/specific/VehicleSpecific.h"
#include "tests/scenarios/driving/DrivingScene.h"

namespace Game::Scenarios {
namespace {

/// The hero at the wheel of the parked car, which the scenario then sets on the far lane of the street, facing west
/// along a straight run kept clear of traffic and people.
class Drive : public DrivingScene {
protected:
    // Boarding comes first: the hero walks to the door from his start, and the move then shifts
    // the car 5.6 units away with him in it.
    Drive() {
        WalkUpAndGetIn();
        PutOnTheFarLane();
    }

    /// An open square of tarmac out at sea off a corner of the island, for turns wider than a street.
    void MoveToOpenGround() {
        // The pad is 1 thick and centred 0.5 lower, so its top lies at 0.3; the car is set 0.05
        // above that and gets a second to settle.
        const Vec3 centre(-400, 0.3f, -400);
        SceneObject& pad = SceneObject::Create("Skid pad");
        pad.SetLayer(Layer::Terrain);
        pad.GetTransform().SetPosition(centre - Vec3(0, 0.5f, 0));
        pad.Add<BoxCollider>().SetSize({180, 1, 180});
        car->GetTransform().SetPose(centre + Vec3(0, 0.05f, 0), NoRotation);
        AdvanceSeconds(1);
    }

    float TopKmh() const { return car->MaxSpeed; }
    bool TailLightsLit() const {
        const Ref<Vehicle::CarSpecific> record = Controller().Specific().As<Vehicle::CarSpecific>();
        return record && record->Taillights.front()->IsActive();
    }
    // Up().y is the cosine of the tilt, so 0.9 allows a lean of about 25 degrees.
    bool Upright() const { return car->GetTransform().Up().y > 0.9f; }
};

TEST_F(Drive, TheCarStartsBrisklyShiftsUpAndLevelsOffAtItsTopSpeed) {
    ASSERT_NEAR(Kmh(), 0, 0.5) << "from rest";
    HoldStick({0, 1});
    AdvanceSeconds(2);
    EXPECT_GT(Kmh(), 40) << "brisk";
    std::vector<int> gears;
    float fastest = 0;
    for (int frame = 0; frame < 60 * 14; ++frame) {
        AdvanceFrames(1);
        // Stores a gear only when it changes: 1, 1, 2, 2, 3 becomes 1, 2, 3, and a drop back to 2
        // would break the sorted order checked below.
        if (gears.empty() || gears.back() != Controller().CurrentGear()) gears.push_back(Controller().CurrentGear());
        // The peak is kept for each frame, since the final speed alone would hide a brief
        // overshoot.
        fastest = std::max(fastest, Kmh());
    }
    EXPECT_THAT(gears, testing::Contains(6)) << "up through the gears";
    EXPECT_TRUE(std::is_sorted(gears.begin(), gears.end())) << "never down while the throttle is held";
    EXPECT_NEAR(Kmh(), TopKmh(), 3) << "levels off at the top speed";
    EXPECT_LT(fastest, TopKmh() + 3) << "and never runs past it";
    EXPECT_TRUE(Upright());
}

TEST_F(Drive, PullingBackBrakesWithTheTailLightsThenReversesAtHalfTheTopSpeed) {
    HoldStick({0, 1});
    AdvanceSeconds(3);
    EXPECT_FALSE(TailLightsLit());
    HoldStick({0, -1});
    AdvanceFrames(3);
    EXPECT_TRUE(Controller().IsBraking());
    EXPECT_TRUE(TailLightsLit()) << "the brake lights come on";
    ASSERT_TRUE(AdvanceUntil([&] { return Kmh() < 0; }, 6)) << "it stops and backs up";
    EXPECT_FALSE(TailLightsLit()) << "reversing is no braking";
    AdvanceSeconds(8);
    // With a top speed of 120, this accepts -63 to -57.
    EXPECT_NEAR(Kmh(), -TopKmh() / 2, 3);
}

TEST_F(Drive, TheKeysDriveItAsTheStickDoes) {
    fingers.PressKey(Key::W);
    AdvanceSeconds(2);
    EXPECT_GT(Kmh(), 30) << "W is the throttle";
    // Facing west, forward z is near 0, so a change of 0.05 is a turn of about 3 degrees.
    const float heading = car->GetTransform().Forward().z;
    fingers.PressKey(Key::D);
    AdvanceSeconds(0.5);
    fingers.ReleaseKey(Key::D);
    EXPECT_GT(std::abs(car->GetTransform().Forward().z - heading), 0.05f) << "D steers";
    fingers.ReleaseKey(Key::W);
    fingers.PressKey(Key::S);
    AdvanceFrames(3);
    EXPECT_TRUE(Controller().IsBraking()) << "S brakes";
    fingers.ReleaseKey(Key::S);
}

TEST_F(Drive, AtFullLockItCirclesOnAllFourWheelsWithoutTipping) {
    MoveToOpenGround();
    HoldStick({0, 1});
    AdvanceSeconds(2);
    // Full right with half throttle: the thumb moves from (330, 330) to (420, 375).
    HoldStick({1, 0.5f});
    float lowest = 1;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        AdvanceFrames(1);
        lowest = std::min(lowest, car->GetTransform().Up().y);
    }
    EXPECT_GT(lowest, 0.9f) << "it leans, but stays on its wheels";
    EXPECT_GT(Kmh(), 10) << "still driving";
}

TEST_F(Drive, ALeftCarStaysWhereItWasLeft) {
    HoldStick({0, 1});
    AdvanceSeconds(1.5);
    ReleaseStick();
    ASSERT_TRUE(AdvanceUntil([&] { return interactions->IsPossibleGetOut() && GetOutShown(); }, 6));
    GetOut();
    EXPECT_FALSE(interactions->IsDrivingAVehicle());
    AdvanceSeconds(1);
    // Measured a second after he is out, so the settling is left out and only later creeping
    // counts.
    const Vec3 left = car->GetTransform().Position();
    AdvanceSeconds(10);
    EXPECT_LT(Distance(car->GetTransform().Position(), left), 0.05f) << "no motor torque carries it off";
    EXPECT_NEAR(Kmh(), 0, 0.1f);
}

}  // namespace
}  // namespace Game::Scenarios
