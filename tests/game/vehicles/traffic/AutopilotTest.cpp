/*
 * Exercises two separate pieces of driving logic against a live test world. The autopilot tests
 * pass throttle and steering by reference through the sensor and stuck steps, then check the
 * values that come back. The police test moves the player's standing with the police and reads the
 * star count, the vehicle quota and whether cops are due from the traffic manager.
 */
#include <gmock/gmock.h>

#include "game/npc/factions/FactionsManager.h"
#include "game/vehicles/drivers/Autopilot.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Vehicle {
namespace {

using Sensor = Autopilot::Sensor;

class AutopilotReflexes : public Harness::WorldTest {
protected:
    Autopilot& autopilot = SceneObject::Create("Autopilot").Add<Autopilot>();
};

TEST_F(AutopilotReflexes, SensorsBrakeForWhatIsAheadAndSwerveFromWhatIsBesideUnlessThatSideIsBlocked) {
    struct Case {
        const char* Name;
        std::vector<Sensor> Touched;
        float SteerIn, ThrottleOut, SteerOut;
    };
    // At 10 m/s (36 km/h), wanting 60 km/h: full throttle unless something is ahead.
    const Case cases[] = {
        {"clear road", {}, 0.2f, 1, 0.2f},
        {"a car ahead holds the speed just below the current one", {Sensor::Front}, 0, -0.36f, 0},
        {"something on the right swerves left", {Sensor::Right}, 0, 1, -0.5f},
        {"something on the left swerves right", {Sensor::Left}, 0, 1, 0.5f},
        {"left touched but the right blocked: no swerve right", {Sensor::Left, Sensor::RightBlocking}, 0, 1, 0},
        {"the right blocked stops a right turn", {Sensor::RightBlocking}, 0.8f, 1, 0},
        {"the left blocked stops a left turn", {Sensor::LeftBlocking}, -0.8f, 1, 0},
        {"the steering is clamped", {Sensor::Left}, 0.9f, 1, 1},
    };
    // The last case shows the clamp: a left touch adds 0.5 to 0.9, which would be 1.4, and 1 is
    // expected.
    for (const Case& c : cases) {
        autopilot.SetSpeed(10);
        for (Sensor sensor : c.Touched) autopilot.SetSensor(sensor);
        // Throttle starts at a value that no case expects, so a call that left it alone would
        // fail.
        float throttle = 5, steer = c.SteerIn;
        autopilot.ProceedSensors(60, throttle, steer);
        EXPECT_NEAR(throttle, c.ThrottleOut, 0.01f) << c.Name;
        EXPECT_NEAR(steer, c.SteerOut, 0.01f) << c.Name;
        // One autopilot serves the whole table, so touched sensors must not carry over into the
        // next case.
        autopilot.ClearSensors();
    }
}

TEST_F(AutopilotReflexes, AStuckCarBacksOffWithOneLockForTwoSecondsThenDrivesOnWithTheOtherForOne) {
    autopilot.SetStuck(3);
    float steer = 0.4f;  // it was turning right
    float backing = 0, forward = 0;
    std::vector<float> steers;
    constexpr float Step = 0.02f;
    // The bound of 200 steps is 4 s, more than the 3 s expected, so a car that stays stuck fails
    // below instead of looping forever.
    for (int k = 0; k < 200 && autopilot.IsStacked(); ++k) {
        float throttle = 0;
        autopilot.ProceedStack(Step, throttle, steer);
        if (!autopilot.IsStacked()) break;
        (throttle < 0 ? backing : forward) += Step;
        // The forward lock is stored negated, so a lock of -1 while backing and +1 while driving
        // on both read as -1.
        steers.push_back(throttle < 0 ? steer : -steer);
    }
    EXPECT_FALSE(autopilot.IsStacked()) << "the way out ends";
    EXPECT_NEAR(backing, 2, 0.05f);
    EXPECT_NEAR(forward, 1, 0.05f);
    for (float s : steers) ASSERT_EQ(s, -1) << "backing off with the lock away from the turn, forward with the other";
    float throttle = 0.7f;
    steer = 0.3f;
    autopilot.ProceedSensors(0, throttle, steer);
    autopilot.ProceedStack(Step, throttle, steer);
    EXPECT_EQ(steer, 0.3f) << "once free it steers as it wants again";
}

class PoliceDue : public Harness::WorldTest {
protected:
    PoliceDue() {
        SceneObject::Create("Factions").Add<Factions::FactionsManager>();
        AdvanceFrames(2);
        TakeErrors();  // a manager without graphs says so
    }
    // Member initialisers run before the constructor body, so this manager exists before the
    // factions manager and both live through the two frames.
    Traffic::TrafficManager& traffic = SceneObject::Create("Traffic").Add<Traffic::TrafficManager>();
};

TEST_F(PoliceDue, OneStarForEveryTwoPointsLostAndNoneAboveMinusTwo) {
    struct Case {
        float Standing;
        int Stars;
        bool Due;
    };
    // Stars are the whole twos in the size of the standing: 3.9 gives 1 and 5 gives 2. A standing
    // of +3 also counts one star but is not due, so the count alone does not decide.
    const Case cases[] = {{-1.9f, 0, false}, {-2, 1, true}, {-3.9f, 1, true}, {-5, 2, true}, {3, 1, false}};
    for (const Case& c : cases) {
        auto& factions = Factions::FactionsManager::Instance();
        // The call takes a change, not a target, hence the difference from the present value.
        factions.ChangePlayerRelations(Factions::Faction::Police,
                                       c.Standing - factions.GetPlayerRelationsValue(Factions::Faction::Police));
        ASSERT_NEAR(factions.GetPlayerRelationsValue(Factions::Faction::Police), c.Standing, 1e-4f);
        EXPECT_EQ(traffic.CheckCopsSpawn(), c.Due) << c.Standing;
        EXPECT_EQ(traffic.CurrStarsCount(), c.Stars) << c.Standing;
        EXPECT_EQ(traffic.MaxCopsVehicle(), c.Stars * traffic.CopsPerStar) << c.Standing;
    }
    traffic.TakeCopVehicleSlot();
    traffic.TakeCopVehicleSlot();
    EXPECT_FALSE(traffic.CheckCopsSpawn()) << "with the quota of two stars out, no more";
}

}  // namespace
}  // namespace Game::Vehicle
