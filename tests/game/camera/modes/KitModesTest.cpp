/*
 * Checks five camera modes, orbit, look-at, shop, role-play and strategy, each driven by scripted
 * input in a world of its own. A shared fixture template builds the rig and one mode with its
 * parameter set, and a camera manager starts the mode when the test asks for it. Tests set
 * parameters or input slots, advance frames and read back the camera's transform and the mode's
 * look point or distance. Values that serve as a reference are read before the input that changes
 * them.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/camera/CameraManager.h"
#include "game/camera/config/ModeConfigs.h"
#include "game/camera/input/GameInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/modes/LookAtCameraMode.h"
#include "game/camera/modes/OrbitCameraMode.h"
#include "game/camera/modes/RPGCameraMode.h"
#include "game/camera/modes/RTSCameraMode.h"
#include "game/camera/modes/ShopCameraMode.h"
#include "tests/support/WorldTest.h"

namespace Game::Character::Modes {
namespace {

using Harness::IsNear;
using testing::Gt;
using testing::Lt;

/// Slots that the test sets and that are written every frame while set.
class ScriptedInput final : public GameInput {
public:
    // An empty optional leaves its slot unwritten, which differs from writing zero: a test ends an
    // input with reset().
    std::optional<Vec2> Pan, Move, Rotate;
    std::optional<float> Zoom;
    bool Reset = false;

    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(std::span<Input> inputs) override {
        if (Pan) SetInput(inputs, InputType::Pan, *Pan);
        if (Move) SetInput(inputs, InputType::Move, *Move);
        if (Rotate) SetInput(inputs, InputType::Rotate, *Rotate);
        if (Zoom) SetInput(inputs, InputType::Zoom, *Zoom);
        // Only true is written; with the flag cleared, the slot is left alone.
        if (Reset) SetInput(inputs, InputType::Reset, true);
    }
};

/// A camera rig with one kit mode on the code's own parameters, a target at the origin and the camera 10 m behind it.
template <class Mode, class Set>
class KitMode : public Harness::WorldTest {
protected:
    KitMode() {
        Resources::SetRoot(DataFolder() / "resources");  // Empty: no shipped tuning.
        // A fixed size makes pointer positions meaningful: (640, 360) is the middle of the screen
        // and (0, 0) a corner.
        World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
        SceneObject& root = SceneObject::Create("GameCamera");
        camera = root.AddChild("Camera").Add<Camera>();
        SceneObject& hub = root.AddChild("CameraInput");
        input = hub.Add<ScriptedInput>();
        hub.Add<InputManager>().SetInputPreset(InputPreset::Custom);
        SceneObject& holder = root.AddChild("Mode");
        // The parameter set goes on the object before the mode, so it is already there when the
        // mode is added.
        set = holder.Add<Set>();
        mode = holder.template Add<Mode>();
        camera->GetTransform().SetPose({0, 0, -10}, NoRotation);
    }
    ~KitMode() override { Resources::SetRoot({}); }

    // Kept out of the constructor so that a test can change parameters or move the target before
    // the mode first runs. The manager is assigned its fields while inactive and then gets two
    // frames.
    void Start(bool withTarget = true) {
        SceneObject& holder = SceneObject::Create("CameraManager");
        holder.SetActive(false);
        CameraManager& manager = holder.Add<CameraManager>();
        manager.RenderCamera = camera;
        manager.ActivateModeOnStart = mode;
        if (withTarget) manager.CameraTarget = target.GetTransform();
        holder.SetActive(true);
        AdvanceFrames(2);
    }

    Config::Config& Parameters() { return *set; }
    Transform& View() const { return camera->GetTransform(); }

    SceneObject& target = SceneObject::Create("Target");
    Ref<Camera> camera;
    Ref<ScriptedInput> input;
    Ref<Set> set;
    Ref<Mode> mode;
};

class Orbit : public KitMode<OrbitCameraMode, Config::OrbitConfig> {
protected:
    // Starts at once, so the orbit tests change parameters on a mode that is already running.
    Orbit() {
        Start();
        mode->RotateCamera({0, 0});
    }
    float Gap() const { return Distance(View().Position(), mode->LookPoint()); }
};

TEST_F(Orbit, ZoomNeverPassesTheLookPoint) {
    const float gap = Gap();
    input->Zoom = 0.5f;
    AdvanceFrames(1);
    EXPECT_THAT(Gap(), Lt(gap)) << "a small step zooms in";
    const float closer = Gap();
    // Far more than the remaining gap. The whole step is dropped instead of being shortened, so
    // three frames of it leave the gap as it was.
    input->Zoom = 1000.0f;
    AdvanceFrames(3);
    EXPECT_NEAR(Gap(), closer, 0.0001f) << "a step past the point is refused";
    // The gap has no sign and would look the same from the far side, so this checks that the point
    // is still in front of the camera.
    EXPECT_THAT(Dot(mode->LookPoint() - View().Position(), View().Forward()), Gt(0.0f));
}

TEST_F(Orbit, OrthographicZoomStopsAtAHundredthOfAMetre) {
    Parameters().SetBool("Default", "Orthographic", true);
    AdvanceFrames(1);
    ASSERT_TRUE(camera->Orthographic);
    input->Zoom = 1000.0f;
    AdvanceFrames(3);
    // Here the oversized zoom is clamped to the smallest size, unlike the perspective zoom above,
    // which refuses it.
    EXPECT_FLOAT_EQ(camera->OrthographicSize, 0.01f);
}

TEST_F(Orbit, APanStartsByRecordingAndThenDragsCameraAndPointAlike) {
    const Vec3 position = View().Position(), look = mode->LookPoint();
    // The slot carries a pointer position, not a movement. The first value has nothing to be
    // compared with; the second, 100 pixels further left, gives the drag.
    input->Pan = Vec2(500, 300);
    AdvanceFrames(1);
    EXPECT_THAT(View().Position(), IsNear(position, 1e-5f)) << "the first step only records";
    input->Pan = Vec2(400, 300);
    AdvanceFrames(1);
    const Vec3 moved = View().Position() - position;
    EXPECT_THAT(Dot(moved, View().Right()), Gt(0.0f)) << "the scene follows the pointer to the left";
    EXPECT_THAT(mode->LookPoint() - look, IsNear(moved, 1e-4f));
}

TEST_F(Orbit, DragLimitsConfineTheCameraAndMoveTheLookPointByTheSameAmount) {
    Parameters().SetBool("Default", "DragLimits", true);
    // The offset shows whether the limit acts on both: confining the camera alone would shorten or
    // turn this vector.
    const Vec3 apart = mode->LookPoint() - View().Position();
    input->Move = Vec2(1, 0);
    AdvanceSeconds(2);
    EXPECT_FLOAT_EQ(View().Position().x, 10);
    EXPECT_THAT(mode->LookPoint() - View().Position(), IsNear(apart, 1e-3f)) << "camera and point moved alike";
}

TEST_F(Orbit, TurningKeepsTheDistanceAndTheLookPoint) {
    const float gap = Gap();
    const Vec3 look = mode->LookPoint();
    input->Rotate = Vec2(3, 2);
    AdvanceFrames(10);
    EXPECT_NEAR(Gap(), gap, 1e-3f);
    // Going forward from the camera by the old gap must land on the old look point, which ties
    // position and direction together.
    EXPECT_THAT(View().Position() + View().Forward() * gap, IsNear(look, 1e-3f));
    // The remainder turns an angle such as 359.9995 into -0.0005, so a roll just below a full
    // circle counts as none.
    EXPECT_NEAR(std::remainder(View().EulerAngles().z, 360.0f), 0, 1e-3f) << "no roll";
}

TEST_F(Orbit, APitchLimitNarrowerThanItsRangeHoldsTheView) {
    Parameters().SetFloat("Default", "RotationYMax", 30);
    input->Rotate = Vec2(0, -10);  // down
    AdvanceFrames(10);
    // At the limit the forward vector's y is -0.5, and the negated arcsine gives 30 degrees down.
    EXPECT_NEAR(-Degrees(std::asin(View().Forward().y)), 30, 0.01f);
}

TEST_F(Orbit, AResetOverEmptySpaceGlidesToAHundredMetresAlongThePointer) {
    // Taken before the reset, because the glide moves the camera and with it the ray through the
    // same pixel.
    const Ray ray = camera->ScreenPointToRay(Vec2(0));  // The mouse has not moved from the corner.
    input->Reset = true;
    AdvanceFrames(1);
    input->Reset = false;
    AdvanceSeconds(1);
    EXPECT_THAT(mode->LookPoint(), IsNear(ray.Origin + ray.Direction * 100.0f, 1.0f));
}

/// The look-at mode without a target to watch, so that only the test turns it.
class LookAt : public KitMode<LookAtCameraMode, Config::LookAtConfig> {
protected:
    void StartIdle() {
        Start();
        // Start has already run two frames with a target and may have turned the camera, so the
        // target is dropped and the pose restored.
        mode->Target = nullptr;
        View().SetPose({0, 0, -10}, NoRotation);
    }
};

TEST_F(LookAt, WithNothingAheadTheLookPointIsAHundredMetresOut) {
    StartIdle();
    mode->ApplyCurrentCamera();
    // From z -10 a hundred metres forward ends at z 90.
    EXPECT_THAT(mode->LookPoint(), IsNear({0, 0, 90}, 1e-3f));
    SceneObject::Create("Wall").Add<BoxCollider>().SetSize({10, 10, 1});
    mode->ApplyCurrentCamera();
    // The wall is 1 m thick and centred on the origin, so its near face is at z -0.5, 9.5 m from
    // the camera.
    EXPECT_THAT(mode->LookPoint(), IsNear({0, 0, -0.5f}, 1e-3f));
}

TEST_F(LookAt, AZeroTimeoutFinishesAtTheNextFrameAndCallsBackOnce) {
    StartIdle();
    int finished = 0;
    // The counter is captured by reference, so the callback is valid only while this test's body
    // runs.
    mode->RegisterFinishCallback([&] { ++finished; });
    mode->LookAt({10, 0, -10}, 0);
    AdvanceFrames(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(mode->IsRunning());
    AdvanceFrames(3);
    // Three further frames show that the finished turn does not report again.
    EXPECT_EQ(finished, 1);
}

TEST_F(LookAt, ATargetIsWatchedAMetreAboveItsFeet) {
    target.GetTransform().SetPosition({6, 0, 0});
    Start();
    AdvanceSeconds(4);
    EXPECT_THAT(View().Position(), IsNear({0, 0, -10}, 1e-4f)) << "the camera stays put";
    // From (0, 0, -10) to (6, 1, 0) is (6, 1, 10). Aiming at the feet would lower the normalised y
    // by about 0.085, well outside the tolerance.
    EXPECT_THAT(View().Forward(), IsNear(Normalized(Vec3(6, 1, 10)), 0.01f));
}

class Shop : public KitMode<ShopCameraMode, Config::EmptyConfig> {};

TEST_F(Shop, TheFinderStandsTwoMetresLeftOfTheItemInItsParentAndFacesIt) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    // The quarter turn makes the shelf's axes differ from the world's, so an offset applied in
    // world space would fail the local check.
    shelf.GetTransform().SetPose({5, 0, 5}, AngleAxis(90, Axis::Up));
    SceneObject& item = shelf.AddChild("Item", {3, 1, 0});
    Start();
    mode->SetCameraTarget(item.GetTransform());
    Transform& finder = mode->PositionFinder()->GetTransform();
    EXPECT_EQ(finder.Parent(), Ref<Transform>(shelf.GetTransform()));
    EXPECT_THAT(finder.LocalPosition(), IsNear({-2, 1, 0}));
    EXPECT_THAT(finder.Forward(), IsNear(Normalized(item.GetTransform().Position() - finder.Position()), 1e-4f));
    const Vec3 before = View().Position();
    AdvanceFrames(1);
    // The move is a share of the remaining way, so the start is read just before the single frame.
    EXPECT_THAT(View().Position(), IsNear(before + (finder.Position() - before) * 0.01f, 1e-3f))
        << "a hundredth of the way a frame";
}

class RolePlay : public KitMode<RPGCameraMode, Config::RPGConfig> {};

TEST_F(RolePlay, ZoomIsEasedInAThirdAtSixtyFramesASecond) {
    Start();
    AdvanceSeconds(3);
    const float before = mode->LookDistance();
    input->Zoom = 1.0f;
    AdvanceFrames(1);
    // Zoom is given for one frame only; what follows is the easing of that one step.
    input->Zoom.reset();
    // A zoom of 1 at "ZoomSpeed" 0.5 moves by a third of half the eased zoom factor of the distance.
    const float factor = before / (std::log(before) + 1);
    // At a distance of 10, for example, the factor is 10 / (2.303 + 1), about 3.03; half of it is
    // 1.51 and the first frame covers a third, about 0.5.
    EXPECT_NEAR(before - mode->LookDistance(), 0.5f * factor / 3, 0.02f);
    AdvanceSeconds(1);
    EXPECT_THAT(before - mode->LookDistance(), Gt(0.5f * factor * 0.9f)) << "the rest follows";
}

TEST_F(RolePlay, ThePitchFollowsTheZoomBetweenItsTwoAngles) {
    // Both angles are set before the start, so the mode's first frame already uses them.
    Parameters().SetFloat("Default", "AngleZoomMin", 20);
    Parameters().SetFloat("Default", "AngleY", 70);
    Start();
    AdvanceSeconds(1);
    const auto pitchDown = [&] { return -Degrees(std::asin(View().Forward().y)); };
    // Between "DistanceMin" 2 and "DistanceMax" 50 the pitch moves from the one angle to the other.
    EXPECT_NEAR(pitchDown(), 20 + 50 * (mode->LookDistance() - 2) / 48, 0.1f);
    // Held for three seconds, so the zoom runs into the lower limit of 2, where the share is 0 and
    // the pitch is the smaller angle. Halfway, at 26, it would be 45 degrees.
    input->Zoom = 1.0f;
    AdvanceSeconds(3);
    EXPECT_NEAR(mode->LookDistance(), 2, 1e-3f);
    EXPECT_NEAR(pitchDown(), 20, 0.1f);
}

TEST_F(RolePlay, TheYawStartsAtItsDefaultAndThenTurnsWithTheInput) {
    Start();
    const Vec3 forward = View().Forward();
    EXPECT_NEAR(Degrees(std::atan2(forward.x, forward.z)), -45, 0.01f);
    input->Rotate = Vec2(1, 0);
    AdvanceSeconds(1);
    // Only the size of the turn is checked, at least 0.1 radians or about 6 degrees, not its
    // direction. The mode reports radians, while the start above is compared in degrees.
    EXPECT_THAT(std::abs(mode->Yaw() - Radians(-45)), Gt(0.1f));
}

class Strategy : public KitMode<RTSCameraMode, Config::RTSConfig> {};

TEST_F(Strategy, TheStickMovesTheLookPointOnlyAlongTheAxesLeftFree) {
    Parameters().SetBool("Default", "DisableHorizontal", true);
    // The mouse rests in a screen corner, so border movement would shift the look point as well
    // and hide what the stick does.
    Parameters().SetBool("Default", "ScreenBorderMove", false);
    Start();
    input->Move = Vec2(1, 1);
    AdvanceSeconds(1);
    EXPECT_NEAR(mode->LookPoint().x, 0, 1e-5f);
    EXPECT_THAT(std::abs(mode->LookPoint().z), Gt(0.5f));
}

TEST_F(Strategy, APointerAtTheLeftEdgeMovesTheLookPointAlongTheFlattenedLeft) {
    Start();
    AdvanceSeconds(3);
    const Vec3 before = mode->LookPoint();
    AdvanceFrames(1);  // The mouse rests in the bottom left corner.
    const Vec3 moved = mode->LookPoint() - before;
    // The view is tilted, so both axes are flattened and scaled back to length 1; otherwise the
    // two shares compared below would have different scales.
    const Vec3 flatForward = Normalized(Vec3(View().Forward().x, 0, View().Forward().z));
    const Vec3 flatRight = Normalized(Vec3(View().Right().x, 0, View().Right().z));
    EXPECT_THAT(Dot(moved, -flatRight), Gt(0.0f));
    EXPECT_THAT(Dot(moved, -flatForward), Gt(0.0f)) << "the bottom edge too";
    EXPECT_NEAR(Dot(moved, -flatRight), Dot(moved, -flatForward), 1e-4f) << "one strength, a diagonal direction";
}

TEST_F(Strategy, LimitsThatMeetAndBordersOfNoWidthLeaveTheViewFinite) {
    // Each of these is a divisor: zoom share, border strength, pull-back.
    Parameters().SetFloat("Default", "DistanceMin", 10);
    // With both limits at 10 the zoom range is 0, and a share of it would be 0 / 0, which is not a
    // number.
    Parameters().SetFloat("Default", "DistanceMax", 10);
    Parameters().SetFloat("Default", "ScreenBorderOffset", 0);
    Parameters().SetFloat("Default", "SoftBorder", 0);
    Start();
    // False for infinities and for values that are not a number, the two results a division by
    // zero can leave.
    const auto finite = [](Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    input->Pan = Vec2(640, 360);
    AdvanceFrames(2);
    // The second position makes a real drag from the middle of the screen, so panning is covered
    // as well as zooming.
    input->Pan = Vec2(500, 300);
    AdvanceFrames(2);
    input->Pan.reset();
    input->Zoom = 1.0f;
    AdvanceSeconds(1);
    EXPECT_TRUE(finite(mode->LookPoint())) << mode->LookPoint().x;
    EXPECT_TRUE(finite(View().Position()));
    EXPECT_TRUE(finite(View().Forward()));
    // Equal limits leave the zoom no room, so a second of input must end at exactly that distance.
    EXPECT_NEAR(mode->LookDistance(), 10, 1e-4f);
}

}  // namespace
}  // namespace Game::Character::Modes
