/*
 * Works the game screen's controls with simulated fingers, keys and a mouse, and reads the outcome
 * from the input manager's slots. Input takes effect only as frames pass, so the tests advance at
 * least one frame between a touch or key and the check on it. The bench scene holds just the
 * interface, the input hub and a camera, while the last fixture loads the full game scene to
 * measure the layout. The screen size is shared state: both fixtures set 1920 by 1080 before
 * entering a scene, and the layout test, which changes it, puts it back.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "content/ui/ControlPanels.h"
#include "content/ui/GameScreen.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scenes.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/camera/input/sticks/TouchButton.h"
#include "game/core/camera/CameraInstance.h"
#include "game/core/pools/PoolManager.h"
#include "game/ui/feed/InGameLogManager.h"
#include "game/ui/hud/DangerIndicator.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"

namespace Game {
namespace {

/// Runs the input hub's update first thing in every frame, as the camera manager does.
class HubDriver final : public Component {
    int Priority() const override { return -1000; }
    void OnFrame() override { InputManager::Instance().GameUpdate(); }
};

/// The game screen of the game's scenes and an input hub, over a plain sky.
void BuildControlsBench() {
    SceneObject::Create("PoolManager").Add<PoolManager>();
    SceneObject& hub = CameraInstance::GetCameraRoot().AddChild("CameraInput");
    hub.Add<ThirdPersonInput>();
    hub.Add<InputManager>();
    hub.Add<HubDriver>();
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.Add<Camera>();
    // The view tilts about 11 degrees above the horizontal (0.2 up for 1 ahead), which keeps it on
    // the sky.
    camera.GetTransform().SetPose({0, 20, 0}, LookRotation({0, 0.2f, 1}));
    Content::Interface::BuildGameScreen();
}

/// Lays the interface out as if the window had this size.
void SetScreen(int width, int height) {
    World::Get<RenderSystem>().AssumeScreenSize({width, height});
    if (Window* window = Window::Current(); window && window->IsOffscreen()) window->Resize(width, height);
    // Laying out comes last, so that rectangles read straight after this call already fit the new
    // size. A window that is not off-screen keeps its own size; only the assumed size changes for
    // it.
    World::Get<CanvasSystem>().LayOut();
}

class OnFootControls : public Harness::WorldTest {
protected:
    OnFootControls() {
        // The size is set before the scene is entered because the tests touch fixed pixel
        // positions that hold for 1920 by 1080.
        SetScreen(1920, 1080);
        Scenes::Register("ControlsBench", BuildControlsBench);
        EnterScene("ControlsBench");
    }

    // The 9 handed in is far from the zero that the tests expect of a released control, so getting
    // it back cannot pass for a centred stick.
    static Vec2 Move() { return InputManager::Instance().GetInput(InputType::Move, Vec2(9)); }
    static Vec2 Rotate() { return InputManager::Instance().GetInput(InputType::Rotate, Vec2(9)); }
    static bool Slot(InputType type) { return InputManager::Instance().GetInput(type, false); }

    // Built before the constructor's body runs, and so before the scene is entered.
    Harness::Fingers fingers{*this};
};

TEST_F(OnFootControls, TwoFingersWorkTheStickAndTheLookPadAtOnce) {
    fingers.Touch(1, {330, 330});  // the stick comes to the left thumb
    AdvanceFrames(1);
    fingers.Touch(2, {1100, 700});  // the look pad under the right thumb
    AdvanceFrames(1);
    int framesWithBoth = 0;
    for (int frame = 1; frame <= 12; ++frame) {
        // The thumb travels for six frames, from (330, 330) to (420, 390), and then holds still,
        // which keeps the stick pushed. The other finger goes on moving in every frame, because
        // the view turns only by how far it moved.
        fingers.MoveTo(1, Vec2(330) + Vec2(std::min(frame, 6) * 15.0f, std::min(frame, 6) * 10.0f));
        fingers.MoveTo(2, {1100.0f + 12.0f * float(frame), 700});
        AdvanceFrames(1);
        const bool running = Move().x > 0.5f && Move().y > 0.3f;
        // The second finger stays at height 700, so the vertical turn must be exactly zero, not
        // merely small.
        const bool turning = Rotate().x > 0 && Rotate().y == 0;
        framesWithBoth += running && turning;
    }
    // Four frames of the twelve are enough, which leaves the stick time to travel out and its
    // smoothing time to catch up.
    EXPECT_GE(framesWithBoth, 4) << "he runs while the view turns";
    // Each frame's drag is 12 pixels of the 1920 across, halved by the sensitivity: 12 / 1920 *
    // 0.5 = 0.003125. It must be read before the fingers lift, while the last drag still counts.
    EXPECT_NEAR(VirtualInput::Axis("Horizontal_R"), 12.0f / 1920 * 0.5f, 1e-5f) << "the look pad's sensitivity";

    fingers.Release(1);
    fingers.Release(2);
    AdvanceFrames(1);
    EXPECT_EQ(Rotate(), Vec2(0)) << "the view stops at once";
    // With the frame before, this makes ten frames since the release. Looking has to stop within
    // the first one, while moving may ease out over all ten.
    AdvanceFrames(9);
    EXPECT_EQ(Move(), Vec2(0)) << "and he stops without sliding once the smoothing has passed";
}

TEST_F(OnFootControls, TheKeyboardAndTheMouseFeedTheSameSlots) {
    fingers.PressKey(Key::W);
    fingers.PressKey(Key::D);
    AdvanceSeconds(1);
    // Both axes reach 1 on their own: the diagonal is not scaled back to length 1, which would
    // give about 0.71 each.
    EXPECT_NEAR(Move().x, 1, 1e-4f);
    EXPECT_NEAR(Move().y, 1, 1e-4f);
    fingers.ReleaseKey(Key::W);
    fingers.ReleaseKey(Key::D);

    struct Case {
        // The type is written with its namespace because the member has the same name and would
        // otherwise change what the name means inside the struct.
        Engine::Key Key;
        InputType Slot;
    };
    // E stands here twice since it holds both fire and aim; it is pressed and released afresh for
    // each of the two.
    for (const Case& test :
         {Case{Key::Space, InputType::Jump}, Case{Key::LeftShift, InputType::Sprint}, Case{Key::C, InputType::Crouch},
          Case{Key::F, InputType::Action}, Case{Key::E, InputType::Fire}, Case{Key::E, InputType::Aim}}) {
        SCOPED_TRACE(NameOf(test.Slot));
        fingers.PressKey(test.Key);
        AdvanceFrames(2);
        EXPECT_TRUE(Slot(test.Slot));
        fingers.ReleaseKey(test.Key);
        AdvanceFrames(2);
        EXPECT_FALSE(Slot(test.Slot));
    }

    // The mouse gets to the look pad a frame before the button goes down, so the drag starts there
    // and the way to it is no part of the turn.
    fingers.MoveMouse({1100, 700});
    AdvanceFrames(1);
    fingers.PressMouse();
    AdvanceFrames(1);
    float turned = 0;
    for (int frame = 1; frame <= 10; ++frame) {
        fingers.MoveMouse({1100.0f - 10.0f * float(frame), 700});
        AdvanceFrames(1);
        // The pointer goes left by 10 pixels a frame, from 1100 to 1000, so the turns add up to a
        // negative sum. Summing makes the check independent of how much falls on a single frame.
        turned += Rotate().x;
    }
    fingers.ReleaseMouse();
    EXPECT_LT(turned, 0) << "a mouse drag on the look pad turns the view";
}

TEST_F(OnFootControls, TouchingAButtonHoldsItsSlotAndTheLookPadStaysStill) {
    // The button and fire zone centres are offsets from this corner of the screen, so adding it
    // gives the point to touch.
    const Vec2 corner(1920, 0);
    fingers.Touch(1, corner + Content::Interface::OnFootButtons[0].Centre);  // the jump button
    AdvanceFrames(2);
    EXPECT_TRUE(Slot(InputType::Jump));
    EXPECT_EQ(Rotate(), Vec2(0));
    fingers.Release(1);
    AdvanceFrames(2);
    EXPECT_FALSE(Slot(InputType::Jump));

    fingers.Touch(1, corner + Content::Interface::FireZoneCentre);  // holds aim and fire, and pauses the look pad
    AdvanceFrames(2);
    EXPECT_TRUE(Slot(InputType::Fire));
    EXPECT_TRUE(Slot(InputType::Aim));
    fingers.Release(1);
    AdvanceFrames(2);
    EXPECT_FALSE(Slot(InputType::Fire));
}

TEST_F(OnFootControls, TheDangerWarningPulsesWhileItIsUp) {
    const Ref<UI::DangerIndicator> danger = UI::DangerIndicator::Instance();
    ASSERT_TRUE(danger);
    const Ref<Image> panel = danger->Panel->Find<Image>();
    danger->Activate("Too high!");
    AdvanceSeconds(0.1);
    float lowest = panel->Alpha(), highest = lowest;
    for (int frame = 0; frame < 150; ++frame) {  // a second and a half: down, and on the way up again
        AdvanceSeconds(0.02);
        lowest = std::min(lowest, panel->Alpha());
        highest = std::max(highest, panel->Alpha());
    }
    // The first check proves a dip of at least 0.3 below the full alpha. The second proves that
    // the alpha has risen again by the end, which a warning that merely faded out would not do.
    EXPECT_LT(lowest, danger->MaxAlpha - 0.3f);
    EXPECT_GT(panel->Alpha(), lowest + 0.1f) << "it turns back";
}

/// The screen rectangles of everything a player sees on the game screen: buttons, the stick, badges, bars.
std::vector<std::pair<std::string, Rect>> VisibleParts() {
    std::vector<std::pair<std::string, Rect>> parts;
    const auto add = [&](const std::string& path) {
        const Ref<SceneObject> object = FindObject(path);
        if (!object) {
            // Records the failure and carries on, so one missing part does not hide the results
            // for the others. An ASSERT could not stand in the enclosing function, since it
            // returns a value.
            ADD_FAILURE() << "no " << path;
            return;
        }
        // The rectangle is a snapshot for the present layout, so the list has to be gathered again
        // after each change of size.
        parts.emplace_back(path, CanvasRect::Of(*object)->ScreenRect());
    };
    for (const char* button : {"Jump", "Sprint", "Crouch", "PickUp", "Fire"})
        add(std::string("OnGroundControls/") + button);
    for (const char* part :
         {"MoveStick/Base", "HUD/HealthBar", "HUD/StaminaBar", "HUD/Money", "HUD/Level", "HUD/Standing"}) {
        add(part);
    }
    return parts;
}

// The comparisons are strict, so parts that only share an edge do not overlap: spans 0 to 10 and
// 10 to 20 fail on 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

/// The game scene itself, with the hero at his start.
class GameScreenOverTheCity : public Harness::WorldTest {
protected:
    GameScreenOverTheCity() {
        SetScreen(1920, 1080);
        Content::RegisterScenes();
        EnterScene("GamePlay");
        AdvanceSeconds(1);
    }

    Harness::Fingers fingers{*this};
};

TEST_F(GameScreenOverTheCity, FromFourThirdsToTwentyOneNinthsNothingIsCutOffOrOverlaps) {
    const auto folder = std::filesystem::current_path() / "pictures";
    std::filesystem::create_directories(folder);
    // Something in the feed and a used stamina bar, to see them too.
    auto& feed = GlobalComponent::InGameLogManager::Instance();
    feed.RegisterNewMessage(GlobalComponent::MessageType::QuestStart, "Harbour run");
    feed.RegisterNewMessage(GlobalComponent::MessageType::Money, "120");
    FindObject("HUD/StaminaBar/Track")->Find<Slider>()->SetValueWithoutNotify(0.6f);
    FindObject("OnGroundControls/PickUp", Inactive::Include)->SetActive(true);  // as by a pick-up
    // This finger is not lifted again, so whatever it presses stays pressed through all three
    // layouts.
    fingers.Touch(1, {1920 - 200, 200});
    AdvanceSeconds(0.6);
    // The height stays 1080 and the width sets the shape: 1440 / 1080 is 4:3, 1920 / 1080 is 16:9
    // and 2520 / 1080 is 21:9.
    for (const auto& [name, width] :
         std::vector<std::pair<std::string, int>>{{"4x3", 1440}, {"16x9", 1920}, {"21x9", 2520}}) {
        SCOPED_TRACE(name);
        SetScreen(width, 1080);
        AdvanceFrames(1);
        const auto parts = VisibleParts();
        const Rect screen{{0, 0}, {float(width), 1080}};
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const Rect& part = parts[i].second;
            // Parts keep 24 pixels from every edge. At a width of 1440, that puts their right
            // sides at 1416 or less and their tops at 1056 or less.
            EXPECT_TRUE(part.Min.x >= 24 && part.Min.y >= 24 && part.Max.x <= screen.Max.x - 24 &&
                        part.Max.y <= screen.Max.y - 24)
                << parts[i].first << " is too close to the edge or off the screen";
            // Starting after i compares each pair once and never a part with itself: 55 pairs for
            // the eleven parts.
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                EXPECT_FALSE(Overlap(part, parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
            }
        }
        Harness::DrawToPng(folder / ("OnFootControls.Panel-" + name + ".png"), width, 1080);
    }
    SetScreen(1920, 1080);  // the off-screen window outlives the test
}

}  // namespace
}  // namespace Game
