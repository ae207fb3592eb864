/*
 * Runs the on-foot camera modes inside a small world and checks where the view ends up. The
 * fixture builds camera, input, two modes and a manager; a test writes stick and button values or
 * moves the target, advances time, then reads the camera's transform. Input values persist between
 * frames, so a test has to clear them itself to end a turn. Before using the stick or buttons to
 * test a settled camera, the tests let a second or more pass, so that the hold after activation is
 * over.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/ThirdPersonConfig.h"
#include "game/camera/input/GameInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/ThirdPersonCameraMode.h"
#include "game/weapons/aiming/TargetManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Character::Modes {
namespace {

using Harness::IsNear;

/// Slots written from the test, every frame.
class ScriptedInput final : public GameInput {
public:
    // Held until overwritten: a Rotate left in place turns the camera again on each frame that
    // reads it.
    Vec2 Rotate, Move;
    bool Aim = false, Reset = false, Crouch = false;

    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(std::span<Input> inputs) override {
        SetInput(inputs, InputType::Rotate, Rotate);
        SetInput(inputs, InputType::Move, Move);
        SetInput(inputs, InputType::Aim, Aim);
        SetInput(inputs, InputType::Reset, Reset);
        SetInput(inputs, InputType::Crouch, Crouch);
    }
};

/// The on-foot camera on the code's own parameters, behind a target at the origin that faces +z.
class OnFootCamera : public Harness::WorldTest {
protected:
    // The members below, target included, are initialised before this body runs, which is why it
    // can already use the target's transform.
    OnFootCamera() {
        Resources::SetRoot(DataFolder() / "resources");  // Empty: no shipped tuning.
        SceneObject& root = SceneObject::Create("GameCamera");
        camera = root.AddChild("Camera").Add<Camera>();
        SceneObject& hub = root.AddChild("CameraInput");
        input = hub.Add<ScriptedInput>();
        // The preset has to equal what ScriptedInput::PresetType() returns, since that is what
        // ties the manager to the scripted slots.
        hub.Add<InputManager>().SetInputPreset(InputPreset::Custom);
        onFoot = AddMode<ThirdPersonCameraMode, Config::ThirdPersonConfig>(root, "ThirdPerson");
        big = AddMode<ThirdPersonCameraModeBIG, Config::ThirdPersonConfigBIG>(root, "ThirdPersonBig");
        SceneObject& holder = root.AddChild("CameraManager");
        // The holder stays off until the camera, start mode and target are set, so the manager
        // does not start with them empty.
        holder.SetActive(false);
        manager = holder.Add<CameraManager>();
        manager->RenderCamera = camera;
        manager->ActivateModeOnStart = onFoot;
        manager->CameraTarget = target.GetTransform();
        camera->GetTransform().SetPosition({0, 1, -2});
        holder.SetActive(true);
    }
    // The root is static state, so it is put back for whatever test runs next.
    ~OnFootCamera() override { Resources::SetRoot({}); }

    // Puts the parameter set on the object before the mode, so it is already there when the mode
    // is added.
    template <class Mode, class Set>
    Ref<Mode> AddMode(SceneObject& root, std::string name) {
        SceneObject& object = root.AddChild(std::move(name));
        object.Add<Set>();
        return object.Add<Mode>();
    }

    // Gives the mode's own configuration by reference, so a write here changes the parameters it
    // runs on.
    Config::Config& Set(ThirdPersonFollow& mode) { return *mode.Configuration(); }

    Transform& View() const { return camera->GetTransform(); }
    // Zero when facing +z and Pi / 2 when facing +x, growing to the right. It jumps from Pi to
    // -Pi, so differences go through TurnedSince.
    float Yaw() const { return std::atan2(View().Forward().x, View().Forward().z); }
    float YawOfTarget() const {
        const Vec3 facing = target.GetTransform().Forward();
        return std::atan2(facing.x, facing.z);
    }
    /// Radians turned since `before`, the short way round.
    float TurnedSince(float before) const { return std::remainder(Yaw() - before, 2 * Pi); }
    /// Degrees of downward pitch.
    float PitchDown() const { return -Degrees(std::asin(View().Forward().y)); }

    SceneObject& target = SceneObject::Create("Hero");
    Ref<Camera> camera;
    Ref<ScriptedInput> input;
    Ref<ThirdPersonCameraMode> onFoot;
    Ref<ThirdPersonCameraModeBIG> big;
    Ref<CameraManager> manager;
};

TEST_F(OnFootCamera, ItHoldsBehindTheTargetAfterActivationAndTheResetButton) {
    target.GetTransform().SetRotation(AngleAxis(90, Axis::Up));  // Facing +x.
    AdvanceSeconds(0.5);
    EXPECT_NEAR(Yaw(), Pi / 2, 1e-3f);
    // Facing +x, the view's right is -z, so the expected place is (-2, 0, -0.5): two metres behind
    // and half a metre over the right shoulder.
    EXPECT_THAT(View().Position(), IsNear(Vec3(-2, 0, 0) + View().Right() * 0.5f, 0.05f));

    AdvanceSeconds(1);
    // One frame of yaw input is scaled by 8, so 0.05 gives the 0.4 radians expected below.
    input->Rotate = {0.05f, 0};  // Turned by the player...
    AdvanceFrames(1);
    input->Rotate = {};
    EXPECT_NEAR(Yaw(), Pi / 2 + 0.4f, 1e-3f);
    input->Reset = true;  // ...and put back at once by the reset button, for a tenth of a second.
    AdvanceFrames(1);
    input->Reset = false;
    EXPECT_NEAR(Yaw(), Pi / 2, 1e-3f);
    input->Rotate = {0.05f, 0};
    // With the reset frame this makes 4 frames, about 0.07 s, still inside the tenth of a second.
    AdvanceFrames(3);  // Within the tenth the camera stays behind whatever the stick says...
    EXPECT_NEAR(Yaw(), Pi / 2, 1e-3f);
    // Ten frames since the reset are about 0.17 s. At 0.4 radians a frame, two free frames already
    // pass the 0.5 asked for.
    AdvanceFrames(6);  // ...and after it, turns again.
    EXPECT_GT(TurnedSince(Pi / 2), 0.5f);
}

TEST_F(OnFootCamera, PitchInputStopsAtTheLimitsOfTheConfigMode) {
    AdvanceSeconds(1.2);
    // Pitch input is scaled by 5, so this asks for 85 degrees down in a single frame and has to be
    // cut at 80.
    input->Rotate = {0, -Radians(85) / 5};
    AdvanceFrames(1);
    EXPECT_NEAR(PitchDown(), 80, 1e-3f);

    Set(*onFoot).SetCameraMode("SuperFlyNearWalls");
    AdvanceSeconds(0.3);
    // Even from 80 degrees down, 170 degrees up would end at -90, so stopping at -50 shows the
    // limit of the new config mode.
    input->Rotate = {0, Radians(170) / 5};
    AdvanceFrames(1);
    EXPECT_NEAR(PitchDown(), -50, 1e-3f);
}

TEST_F(OnFootCamera, ATurnedCameraSwingsBackBehindTheTargetAfterAWhile) {
    AdvanceSeconds(1.2);
    input->Rotate = {0.2f, 0};
    AdvanceFrames(1);
    input->Rotate = {};
    const float turned = Yaw();
    EXPECT_NEAR(turned, 1.6f, 1e-3f);
    // The wait is longer than 0.9 s, and the swing has to be complete 2.4 s after the turn.
    AdvanceSeconds(0.9);  // Still waiting.
    EXPECT_NEAR(Yaw(), turned, 1e-3f);
    AdvanceSeconds(1.5);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
}

// Two waits are covered. When only the target turns, the swing is over within 0.5 s unless the
// stick holds it back; after a manual turn it starts later, and the stick holds it back as well.
TEST_F(OnFootCamera, TheSwingBehindTheTargetWaitsWhileTheStickPointsSidewaysOrBack) {
    struct Case {
        Vec2 stick;
        bool swings;
    };
    AdvanceSeconds(1.2);
    for (const Case& c :
         {Case{{0, -1}, false}, Case{{1, 0}, false}, Case{{-0.5f, 0.5f}, false}, Case{{0, 1}, true}, Case{{}, true}}) {
        input->Move = c.stick;
        // The target makes five quarter turns over the loop, so yaw wraps and each case is
        // measured from its own start.
        const float before = Yaw();
        target.GetTransform().Turn(AngleAxis(90, Axis::Up));
        AdvanceSeconds(0.5);
        EXPECT_NEAR(TurnedSince(before), c.swings ? Pi / 2 : 0, 0.02f) << c.stick.x << ", " << c.stick.y;
        input->Move = {};
        AdvanceSeconds(1);  // Behind the target again before the next case.
    }

    input->Rotate = {0.2f, 0};  // A manual turn waits for the stick to come back ahead too.
    AdvanceFrames(1);
    input->Rotate = {};
    input->Move = {0, -1};
    const float turned = Yaw();
    // Longer than the 2.4 s in which an unhindered swing finishes, so only the stick can be
    // keeping the view in place.
    AdvanceSeconds(2.5);
    EXPECT_NEAR(Yaw(), turned, 1e-3f);
    input->Move = {};
    AdvanceSeconds(2.5);
    // Five quarter turns are 450 degrees, leaving the target at 90, so the yaw is compared with
    // the target's and not with zero.
    EXPECT_NEAR(TurnedSince(YawOfTarget()), 0, 0.01f);
}

TEST_F(OnFootCamera, SidewaysRunningTurnsTheCameraAndATeleportCountsAsFiveMetres) {
    // With the automatic swing off, the turn measured comes from the sideways run alone.
    onFoot->AutoReset = false;
    AdvanceSeconds(1.2);
    input->Rotate = {1e-3f, 0};  // A manual turn long ago lets the follow turn act in full.
    AdvanceFrames(1);
    input->Rotate = {};
    AdvanceSeconds(1.1);
    struct Case {
        Vec2 stick;
        float turn;  ///< Radians over a second at 5 m/s.
    };
    for (const Case& c : {Case{{0, 1}, 0}, Case{{1, 0}, 1}, Case{{-1, 0}, -1}}) {
        input->Move = c.stick;
        const float before = Yaw();
        for (int frame = 0; frame < 60; ++frame) {
            // A twelfth of a metre a frame makes 5 m in 60 frames. One radian for that is 0.2
            // radians a metre, the rate used in the bound further down.
            target.GetTransform().Move({0, 0, 5.0f / 60});
            AdvanceFrames(1);
        }
        EXPECT_NEAR(TurnedSince(before), c.turn, 0.08f) << c.stick.x;
    }

    input->Move = {1, 0};
    // At 0.2 radians a metre, 100 m would be 20 radians, which TurnedSince folds to about 1.15,
    // still above the bound. Counted as 5 m it is 1 radian.
    target.GetTransform().Move({0, 0, 100});
    // Keeps the largest turn of a single frame, so the test need not know which frame takes up the
    // jump.
    float largest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = Yaw();
        AdvanceFrames(1);
        largest = std::max(largest, std::abs(TurnedSince(before)));
    }
    EXPECT_LE(largest, 5 * 0.2f + 1e-3f);  // 5 m in one frame of 1/60 s, as 300 m/s.
    EXPECT_GT(largest, 0.9f);
}

TEST_F(OnFootCamera, TheLookPointSitsOverTheShoulderButALargeBodyTakesTheOffsetAsItIs) {
    // Both modes are converted to their common base so that one loop can drive them; comparing
    // with onFoot then picks the expected value.
    for (Ref<ThirdPersonFollow> mode : {Ref<ThirdPersonFollow>(onFoot), Ref<ThirdPersonFollow>(big)}) {
        // The same offset goes into all three config modes, so the result does not hinge on which
        // of them is in use.
        for (const char* configMode : {"Default", "Crouch", "Aim"}) {
            Set(*mode).SetVector3(configMode, "TargetOffset", 0.3f, 0, 0);
        }
        manager->SetMode(mode);
        AdvanceSeconds(1.5);
        const Vec3 toTarget = target.GetTransform().Position() - View().Position();
        const float sideways = Dot(toTarget, View().Right());
        // Negative means the target lies left of the view. On foot the half metre over the
        // shoulder stands whatever the offset of 0.3 says; the large body gets exactly 0.3.
        EXPECT_NEAR(sideways, mode == onFoot ? -0.5f : -0.3f, 1e-3f) << mode->Name();
    }
}

TEST_F(OnFootCamera, ATargetInsideTheDeadZoneLeavesTheCameraAndOneOutsideDrawsItToTheRim) {
    for (const char* configMode : {"Default", "Crouch", "Aim"}) {
        Set(*onFoot).SetVector2(configMode, "DeadZone", 1, 1);
        Set(*onFoot).SetFloat(configMode, "Spring", 0.05f);
    }
    AdvanceSeconds(1.5);
    const Vec3 resting = View().Position();
    // 0.8 m is inside the 1 m zone, so the followed point has no reason to move.
    target.GetTransform().SetPosition({0, 0, 0.8f});
    AdvanceSeconds(1);
    EXPECT_THAT(View().Position(), IsNear(resting, 1e-3f));

    target.GetTransform().SetPosition({0, 0, 3});
    AdvanceSeconds(2);
    EXPECT_NEAR(View().Position().z - resting.z, 2, 0.05f);  // 3 m, less the rim 1 m away.
}

TEST_F(OnFootCamera, WithoutSpringOrDeadZoneTheFollowedPointIsTheTargetsAverage) {
    AdvanceSeconds(1.5);
    const Vec3 resting = View().Position();
    // With no dead zone the camera makes up the whole 4 m, with no rim left over. The average
    // trails until the samples from the old place have dropped out.
    target.GetTransform().SetPosition({0, 0, 4});
    AdvanceSeconds(0.5);  // Ten steps fill the filter's weighed samples.
    EXPECT_THAT(View().Position(), IsNear(resting + Vec3(0, 0, 4), 1e-3f));
}

TEST_F(OnFootCamera, AimSteersTowardsTheAutoAimTargetForAMomentEachPress) {
    auto& aiming = SceneObject::Create("TargetManager").Add<Weapons::TargetManager>();
    SceneObject& enemy = SceneObject::Create("Enemy");
    // Ahead and to the right of a view along +z, so steering towards it gives positive turns.
    enemy.GetTransform().SetPosition({10, 1.5f, 10});
    onFoot->AutoReset = false;
    AdvanceSeconds(1.2);
    // Without a crosshair on screen the service switches auto-aim off; the test stands in for both.
    aiming.UseAutoAim = true;
    aiming.AutoAimTarget = enemy.GetTransform();

    input->Aim = true;
    float previous = Yaw();
    std::vector<float> turns;
    for (int frame = 0; frame < 24; ++frame) {
        AdvanceFrames(1);
        turns.push_back(TurnedSince(previous));
        previous = Yaw();
    }
    EXPECT_GT(turns[0], 0.005f);  // Towards the enemy, on the right.
    // Steering lasts 0.2 s, or 12 frames: index 10 is the 11th frame, still inside, and index 14
    // is the 15th, safely past it.
    EXPECT_GT(turns[10], 0.005f);
    EXPECT_NEAR(turns[14], 0, 1e-4f);  // 0.2 s later it leaves the view to the player.
    EXPECT_NEAR(turns[23], 0, 1e-4f);

    // One frame with the button up makes the next a new press. Holding it had already stopped
    // steering, so it is the press that starts the moment again.
    input->Aim = false;
    AdvanceFrames(1);
    input->Aim = true;
    previous = Yaw();
    AdvanceFrames(1);
    EXPECT_GT(TurnedSince(previous), 0.005f);
}

TEST_F(OnFootCamera, CrouchingLowersTheHead) {
    AdvanceFrames(1);
    EXPECT_THAT(onFoot->GetTargetHeadPos(), IsNear({0, 1.6f, 0}));
    input->Crouch = true;
    // The head drops the full 0.4 m within one frame, with no easing.
    AdvanceFrames(1);
    EXPECT_THAT(onFoot->GetTargetHeadPos(), IsNear({0, 1.2f, 0}));
}

TEST_F(OnFootCamera, ATargetThatIsDestroyedLeavesTheCameraWhereItWas) {
    AdvanceSeconds(1.5);
    // This would turn a live camera 0.8 radians a frame, so an unchanged rotation shows that input
    // is ignored too, not just following.
    input->Rotate = {0.1f, 0};
    const Vec3 position = View().Position();
    const Quat rotation = View().Rotation();
    // No frame runs between reading the pose and this call, so the exact comparison holds. The
    // target reference must not be used afterwards.
    DestroyNow(target);
    AdvanceSeconds(1);
    EXPECT_EQ(View().Position(), position);
    EXPECT_EQ(View().Rotation(), rotation);
}

}  // namespace
}  // namespace Game::Character::Modes
