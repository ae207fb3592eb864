/*
 * Runs the dead and the first-person camera modes in a small test world and checks where the
 * camera looks and whether the body is drawn. The fixture builds the camera, the input hub and
 * both modes but starts neither. A test hands one mode to a camera manager, lets frames pass and
 * compares the camera's transform with values it read beforehand.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/ModeConfigs.h"
#include "game/camera/input/GameInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/DeadCameraMode.h"
#include "game/camera/modes/FPSCameraMode.h"
#include "tests/support/WorldTest.h"

namespace Game::Character::Modes {
namespace {

/// The rotation slot, written from the test every frame.
class ScriptedRotation final : public GameInput {
public:
    Vec2 Rotate;

    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(std::span<Input> inputs) override { SetInput(inputs, InputType::Rotate, Rotate); }
};

/// A camera 7 m south of a body at the origin, with the dead and first-person modes on the code's parameters; the
/// test starts the one it looks at.
class BodyCamera : public Harness::WorldTest {
protected:
    BodyCamera() {
        Resources::SetRoot(DataFolder() / "resources");  // Empty: no shipped tuning.
        body.Add<MeshRenderer>();
        SceneObject& root = SceneObject::Create("GameCamera");
        camera = root.AddChild("Camera").Add<Camera>();
        SceneObject& hub = root.AddChild("CameraInput");
        input = hub.Add<ScriptedRotation>();
        hub.Add<InputManager>().SetInputPreset(InputPreset::Custom);
        dead = AddMode<DeadCameraMode, Config::DeadConfig>(root, "Dead");
        firstPerson = AddMode<FPSCameraMode, Config::FPSConfig>(root, "FPS");
        // The distance to the body is the root of 50, about 7.07 m, which the dead mode then has
        // to keep.
        camera->GetTransform().SetPose({0, 1, -7}, LookRotation(Vec3(0, -1, 7)));
    }
    // The root is set through a static call and would outlast the fixture, so it is cleared for
    // the next test.
    ~BodyCamera() override { Resources::SetRoot({}); }

    template <class Mode, class Set>
    static Ref<Mode> AddMode(SceneObject& root, std::string name) {
        SceneObject& object = root.AddChild(std::move(name));
        object.Add<Set>();
        return object.Add<Mode>();
    }

    void StartWith(const Ref<CameraMode>& mode) {
        SceneObject& holder = SceneObject::Create("CameraManager");
        // The manager stays inactive until its camera, mode and target are assigned, so it cannot
        // start on empty fields.
        holder.SetActive(false);
        manager = holder.Add<CameraManager>();
        manager->RenderCamera = camera;
        manager->ActivateModeOnStart = mode;
        manager->CameraTarget = body.GetTransform();
        holder.SetActive(true);
        AdvanceFrames(1);
    }

    Transform& View() const { return camera->GetTransform(); }
    // Radians, 0 along +z and positive towards +x; PitchDown below is in degrees.
    float Yaw() const { return std::atan2(View().Forward().x, View().Forward().z); }
    float PitchDown() const { return -Degrees(std::asin(View().Forward().y)); }
    bool BodyShown() const { return body.Find<MeshRenderer>()->IsEnabled(); }

    // Initialised before the constructor's body runs, which already adds a renderer to it.
    SceneObject& body = SceneObject::Create("Body");
    Ref<Camera> camera;
    Ref<ScriptedRotation> input;
    Ref<DeadCameraMode> dead;
    Ref<FPSCameraMode> firstPerson;
    Ref<CameraManager> manager;
};

TEST_F(BodyCamera, TheDeadCameraCirclesTheBodyAtItsSpeedAndAngleFromTheDistanceItHadAtTheDeath) {
    for (const float speed : {0.5f, -0.5f}) {
        camera->GetTransform().SetPose({0, 1, -7}, LookRotation(Vec3(0, -1, 7)));
        Config::Config& set = *dead->Configuration();
        set.SetFloat("Default", "RotationSpeed", speed);
        set.SetBool("Default", "Collision", false);
        // The first pass starts the manager; the second restarts the running mode by hand from the
        // restored pose, so no second manager is created.
        if (!manager) {
            StartWith(dead);
        } else {
            dead->Init();
            dead->OnActivate();
        }
        const float distance = Distance(View().Position(), body.GetTransform().Position());
        const float yaw = Yaw();
        AdvanceSeconds(1);
        // The remainder folds the difference into half a turn either way, so a yaw that wraps past
        // Pi still compares correctly.
        EXPECT_NEAR(std::remainder(Yaw() - yaw, 2 * Pi), speed, 0.03f) << "radians a second, " << speed;
        EXPECT_NEAR(PitchDown(), 50, 0.5f);
        EXPECT_NEAR(Distance(View().Position(), body.GetTransform().Position()), distance, 0.05f);
    }
}

TEST_F(BodyCamera, TheFirstPersonCameraHidesTheBodyOnlyAfterItsFirstSecondAndShowsItWhenLeft) {
    StartWith(firstPerson);
    EXPECT_TRUE(BodyShown());
    AdvanceSeconds(0.8);
    EXPECT_TRUE(BodyShown()) << "held along the target's facing for a second first";
    // The two waits make 1.2 s, past the one-second hold.
    AdvanceSeconds(0.4);
    EXPECT_FALSE(BodyShown());
    manager->SetMode(dead, true);
    // No frame runs after the switch, so leaving the mode must itself show the body again.
    EXPECT_TRUE(BodyShown());
}

TEST_F(BodyCamera, FirstPersonRotationTurnsByTheSpeedInHundredthsOfARadianAFrame) {
    StartWith(firstPerson);
    // Waits out the first second, when the view is still held and input could not be measured.
    AdvanceSeconds(1.2);
    const float yaw = Yaw();
    input->Rotate = {1, 0};
    AdvanceFrames(1);
    // An input of 1 gives 0.08 radians in one frame, about 4.6 degrees.
    EXPECT_NEAR(std::remainder(Yaw() - yaw, 2 * Pi), 0.08f, 1e-3f);
    EXPECT_THAT(View().Position(), Harness::IsNear(body.GetTransform().Position(), 1e-3f)) << "at the target's eyes";
}

}  // namespace
}  // namespace Game::Character::Modes
