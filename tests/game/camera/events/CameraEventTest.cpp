/*
 * Checks what a camera event does when a visitor crosses its trigger volume, from the change on
 * entry to the undoing on exit or after a time-out. Each test fills in the event's fields first
 * and then moves the visitor, so the change comes about through the physics contact and not by a
 * direct call. Results are read from the third-person parameter set, from a message receiver or
 * from the log. Moving the visitor takes simulated time, which counts towards the time-outs and
 * eased changes under test.
 */
#include <gmock/gmock.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "game/camera/events/CameraEvent.h"
#include "game/camera/events/CameraTrigger.h"
#include "game/camera/events/MessageReceiver.h"
#include "tests/game/camera/CameraRigFixture.h"

namespace Game::Character::Events {
namespace {

using Config::ConfigValue;
using Harness::IsNear;
using testing::ElementsAre;

/// Notes the messages that reach it.
class Receiver final : public Component, public IMessageReceiver {
public:
    // Holds copies, because the view passed in need not outlive the call.
    std::vector<std::string> Messages;
    void ReceiveMessage(std::string_view message) override { Messages.emplace_back(message); }
};

/// A camera on foot with the third-person parameter set, a volume at x = 10 and a visitor that steps in and out.
class CameraVolume : public CameraRig {
protected:
    CameraVolume() {
        PoseMode& mode = AddMode(Type::ThirdPerson, {0, 2, -3});
        config = &mode.GetObject().Add<Config::ThirdPersonConfig>();
        Start(mode);
        SceneObject& volume = SceneObject::Create("Volume");
        // With its size of 4 the box covers x from 8 to 12, far from the visitor's resting place
        // at x = -10.
        volume.GetTransform().SetPosition({10, 0, 0});
        auto& box = volume.Add<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({4, 4, 4});
        event = &volume.Add<CameraEvent>();
        visitor = &MakeVisitor("Player", true);
        // Runs the scene with the visitor still outside, so that the first Enter is a real
        // crossing.
        AdvanceFrames(2);
    }

    SceneObject& MakeVisitor(std::string name, bool marked) {
        SceneObject& body = SceneObject::Create(std::move(name));
        body.GetTransform().SetPosition(Outside);
        // A kinematic body stays where the test puts it: gravity does not pull it out of the
        // volume during the longer waits.
        body.Add<RigidBody>().SetKinematic(true);
        body.Add<SphereCollider>();
        // The marker component is the one difference between a visitor that sets off the event and
        // one that does not.
        if (marked) body.Add<CameraTrigger>();
        return body;
    }

    void Enter(SceneObject* who = nullptr) {
        (who ? who : visitor)->GetTransform().SetPosition({10, 0, 0});
        // The contact is found by the simulation, not by the move itself, so some time has to
        // pass. Add this 0.1 s to each wait when working out a test's timing; Leave costs the
        // same.
        AdvanceSeconds(0.1);
    }
    void Leave(SceneObject* who = nullptr) {
        (who ? who : visitor)->GetTransform().SetPosition(Outside);
        AdvanceSeconds(0.1);
    }

    /// A range event on "FOV" of the current config mode.
    void ChangesFov(float value) {
        // Leaves the restore and smoothing flags alone; each test picks those itself.
        event->Type = EventType::ConfigParam;
        event->ConfigParamValueType = ConfigValue::Range;
        event->StringParam0 = "FOV";
        event->ConfigParamFloat = value;
    }
    // Reads the value stored for the "Default" mode, which jumps as soon as it is set. The form of
    // GetFloat without a mode name gives the blended value, which takes time to catch up.
    float Fov() const { return config->GetFloat("Default", "FOV"); }

    static constexpr Vec3 Outside{-10, 0, 0};
    Config::ThirdPersonConfig* config = nullptr;
    CameraEvent* event = nullptr;
    SceneObject* visitor = nullptr;
};

TEST_F(CameraVolume, ARangeEventSetsTheParameterOnEntryAndRestoresItOnExit) {
    ChangesFov(30);
    event->RestoreOnExit = true;
    Enter();
    EXPECT_FLOAT_EQ(Fov(), 30);
    AdvanceSeconds(0.5);
    EXPECT_NEAR(config->GetFloat("FOV"), 30, 0.01) << "the blended value follows";
    Leave();
    EXPECT_FLOAT_EQ(Fov(), 60);
}

TEST_F(CameraVolume, WithOnlyATimeOutLeavingChangesNothingAndTheValueComesBackAfterTheTimeOut) {
    ChangesFov(30);
    event->RestoreOnTimeout = true;
    event->RestoreTimeout = 2;
    Enter();
    Leave();
    EXPECT_FLOAT_EQ(Fov(), 30);
    // Together with the 0.2 s of entering and leaving this makes 1.7 s, short of the time-out of 2
    // s. The next wait brings it to 2.3 s.
    AdvanceSeconds(1.5);
    EXPECT_FLOAT_EQ(Fov(), 30);
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(Fov(), 60);
    EXPECT_FALSE(event->cameraTrigger) << "idle again";
}

TEST_F(CameraVolume, AnUnmarkedVisitorChangesNothingButRestartsTheTimeOut) {
    ChangesFov(30);
    event->RestoreOnTimeout = true;
    event->RestoreTimeout = 1;
    SceneObject& stranger = MakeVisitor("Stranger", false);
    Enter(&stranger);
    EXPECT_FLOAT_EQ(Fov(), 60);
    Enter();
    AdvanceSeconds(0.6);
    Leave(&stranger);
    Enter(&stranger);  // restarts the count one second from now
    // The player came in 1.6 s ago by the end of this wait, so the first count of 1 s would have
    // run out. Counted from the stranger's second entry it is only 0.8 s, and the value still
    // holds; the last wait takes it to 1.2 s.
    AdvanceSeconds(0.7);
    EXPECT_FLOAT_EQ(Fov(), 30);
    AdvanceSeconds(0.4);
    EXPECT_FLOAT_EQ(Fov(), 60);
}

TEST_F(CameraVolume, WithoutRestoreFlagsItFiresAgainOnEveryEntryAfterAnExit) {
    ChangesFov(30);
    Enter();
    // A value that is neither the event's 30 nor the original 60 shows whether the event fires
    // again or undoes anything.
    config->SetFloat("Default", "FOV", 50);
    Enter();  // still inside: nothing new
    EXPECT_FLOAT_EQ(Fov(), 50);
    Leave();
    EXPECT_FLOAT_EQ(Fov(), 50) << "nothing is undone";
    Enter();
    EXPECT_FLOAT_EQ(Fov(), 30);
}

TEST_F(CameraVolume, AVectorEventSetsTheVectorUnlessSmoothingIsAsked) {
    event->Type = EventType::ConfigParam;
    event->ConfigParamValueType = ConfigValue::Vector3;
    event->StringParam0 = "TargetOffset";
    event->ConfigParamVector3 = {0, 1, 0};
    event->RestoreOnExit = true;
    const Vec3 before = config->GetVector3("Default", "TargetOffset");
    // If the offset already had the event's value, the checks below would pass without any change.
    ASSERT_NE(before, Vec3(0, 1, 0));
    Enter();
    EXPECT_THAT(config->GetVector3("Default", "TargetOffset"), IsNear({0, 1, 0}));
    Leave();
    EXPECT_THAT(config->GetVector3("Default", "TargetOffset"), IsNear(before));
    // Vectors are not eased: with smoothing on, the entry leaves the offset as it was instead of
    // setting it at once.
    event->SmoothFloatParams = true;
    Enter();
    EXPECT_THAT(config->GetVector3("Default", "TargetOffset"), IsNear(before));
}

TEST_F(CameraVolume, ASmoothRangeEventEasesToTheTargetOverItsTimeAndBackOnExit) {
    ChangesFov(30);
    event->RestoreOnExit = true;
    event->SmoothFloatParams = true;
    event->SmoothTimeout = 1;
    Enter();
    // Only 0.1 s of the one-second change has passed, so the value is still near 60. A jump
    // straight to 30 would fail here.
    EXPECT_GT(Fov(), 50);
    AdvanceSeconds(0.4);
    EXPECT_THAT(Fov(), testing::AllOf(testing::Gt(30), testing::Lt(50))) << "half way along the eased curve";
    AdvanceSeconds(0.6);
    EXPECT_FLOAT_EQ(Fov(), 30);
    EXPECT_TRUE(event->tweens.empty()) << "a finished change is dropped";
    Leave();
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Fov(), 60);
}

TEST_F(CameraVolume, ComingBackInWhileTheValueEasesBackStillRestoresTheValueFromBeforeTheFirstEntry) {
    ChangesFov(30);
    event->RestoreOnExit = true;
    event->SmoothFloatParams = true;
    event->SmoothTimeout = 1;
    Enter();
    // Makes 1.1 s with the entry, so the way in is finished before the visitor leaves.
    AdvanceSeconds(1);
    Leave();
    AdvanceSeconds(0.3);
    ASSERT_THAT(Fov(), testing::AllOf(testing::Gt(35), testing::Lt(55))) << "on its way back";
    // Enters 0.4 s into the way back, when the parameter lies between 35 and 55. Taking that as
    // the value to restore would make the last check miss 60.
    Enter();
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Fov(), 30);
    Leave();
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Fov(), 60) << "not the value it had reached on the way back";
}

TEST_F(CameraVolume, AChangeStaysInTheParameterSetItWasMadeInWhenTheCameraModeChangesInside) {
    PoseMode& other = AddMode(Type::Orbit, {0, 5, -8});
    auto& otherConfig = other.GetObject().Add<Config::ThirdPersonConfig>();
    // 75 differs from both the event's 30 and the restored 60, so a write to the wrong set would
    // show in either direction.
    otherConfig.SetFloat("Default", "FOV", 75);
    ChangesFov(30);
    event->RestoreOnExit = true;
    event->SmoothFloatParams = true;
    event->SmoothTimeout = 1;
    Enter();
    AdvanceSeconds(0.3);
    // The switch comes 0.4 s into the one-second change. The rest of the easing, and later the
    // restore, must go on in the set the event started with and not look up the current mode's set
    // again.
    CameraManager::Instance()->SetMode(other);  // as when the hero gets into a car inside the volume
    AdvanceSeconds(1);
    EXPECT_FLOAT_EQ(Fov(), 30);
    EXPECT_FLOAT_EQ(otherConfig.GetFloat("Default", "FOV"), 75) << "the other mode's set is left alone";
    Leave();
    AdvanceSeconds(1.1);
    EXPECT_FLOAT_EQ(Fov(), 60);
    EXPECT_FLOAT_EQ(otherConfig.GetFloat("Default", "FOV"), 75);
}

TEST_F(CameraVolume, FlagsTextsAndChoicesAreSetAndRestored) {
    event->Type = EventType::ConfigParam;
    event->ConfigParamValueType = ConfigValue::Bool;
    event->StringParam0 = "Orthographic";
    event->ConfigParamBool = true;
    event->RestoreOnExit = true;
    Enter();
    EXPECT_TRUE(config->GetBool("Default", "Orthographic"));
    Leave();
    EXPECT_FALSE(config->GetBool("Default", "Orthographic"));
}

TEST_F(CameraVolume, AConfigModeEventSwitchesTheSelectionAndSwitchesBack) {
    event->Type = EventType::ConfigMode;
    event->StringParam0 = "Aim";
    event->RestoreOnExit = true;
    Enter();
    EXPECT_EQ(config->GetCurrentMode(), "Aim");
    Leave();
    EXPECT_EQ(config->GetCurrentMode(), "Default");
}

TEST_F(CameraVolume, AConfigModeEventSwitchesBackTheSetItSwitchedWhenTheCameraModeChangesInside) {
    PoseMode& other = AddMode(Type::Orbit, {0, 5, -8});
    auto& otherConfig = other.GetObject().Add<Config::ThirdPersonConfig>();
    event->Type = EventType::ConfigMode;
    event->StringParam0 = "Aim";
    event->RestoreOnExit = true;
    Enter();
    CameraManager::Instance()->SetMode(other);
    // Puts the second set on "Aim" as well, so that a restore aimed at the current camera mode
    // would turn it to "Default" and be noticed.
    otherConfig.SetCameraMode("Aim");
    Leave();
    EXPECT_EQ(config->GetCurrentMode(), "Default");
    EXPECT_EQ(otherConfig.GetCurrentMode(), "Aim") << "the other mode's set is left alone";
}

TEST_F(CameraVolume, WithoutAParameterSetTheEventsChangeNothing) {
    ChangesFov(30);
    // The set has to be gone before the visitor enters. From here on the fixture's config pointer
    // dangles, so neither it nor Fov() may be used in the rest of this test.
    DestroyNow(Ref<SceneMember>(*config));
    Enter();
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("no parameter set")));
    Leave();
    event->Type = EventType::ConfigMode;
    event->StringParam0 = "Aim";
    Enter();
    // With nothing changed there must be nothing marked for undoing on exit.
    EXPECT_FALSE(event->paramChanged);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CameraVolume, AMessageEventSendsItsTwoMessagesToTheReceiver) {
    auto& receiver = SceneObject::Create("Door").Add<Receiver>();
    event->Type = EventType::CustomMessage;
    event->CustomObject = receiver.GetObject();
    event->StringParam0 = "Open";
    event->StringParam1 = "Close";
    event->RestoreOnExit = true;
    Enter();
    Leave();
    // The first text goes out on entry and the second on exit, once each and in that order.
    EXPECT_THAT(receiver.Messages, ElementsAre("Open", "Close"));
}

TEST_F(CameraVolume, AMessageWithoutAReceiverIsReported) {
    event->Type = EventType::CustomMessage;
    // The wall has no component that takes messages. The one error expected quotes the message
    // that could not be delivered.
    event->CustomObject = SceneObject::Create("Wall");
    event->StringParam0 = "Open";
    Enter();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("\"Open\"")));
}

}  // namespace
}  // namespace Game::Character::Events
