/*
 * Drives the input hub through frames of a test world and checks what its slots read after
 * buttons, keys, axes and preset changes. One fixture serves the third-person preset and updates
 * the hub by a component, so a test there just sets its input, advances a frame and reads. The
 * other serves the orbit preset without that component and calls the hub's update by hand after
 * each frame. Reads pass a default that differs from the value expected in the slot, which tells a
 * written slot from an unwritten one.
 */
#include <gmock/gmock.h>

#include "engine/input/VirtualInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/OrbitInput.h"
#include "game/camera/input/presets/ThirdPersonInput.h"
#include "game/core/camera/CursorLocking.h"
#include "tests/support/WorldTest.h"
#include "tools/harness/Fingers.h"

namespace Game {
namespace {

/// Runs the hub's update at the start of every frame, as the camera manager does.
class HubDriver final : public Component {
    int Priority() const override { return -100; }
    void OnFrame() override { InputManager::Instance().GameUpdate(); }
};

class InputHub : public Harness::WorldTest {
protected:
    InputHub() {
        SceneObject& holder = SceneObject::Create("CameraInput");
        holder.Add<ThirdPersonInput>();
        hub = holder.Add<InputManager>();
        holder.Add<HubDriver>();
        // This frame lets the hub update once, so a test can read written slots before it advances
        // a frame itself.
        AdvanceFrames(1);
    }
    // The lock is a static flag that outlives the world, so a test that sets it would otherwise
    // change the look input of the next one.
    ~InputHub() override { CursorLocking::IsLocked = false; }

    Ref<InputManager> hub;
    Harness::Fingers fingers{*this};
};

TEST_F(InputHub, ASlotNotWrittenThisFrameReadsTheCallersDefault) {
    EXPECT_FALSE(hub->GetInput(InputType::Jump, true)) << "no button, but Jump is written false";
    EXPECT_EQ(hub->GetInput(InputType::Zoom, 2.5f), 2.5f) << "the game's preset never writes Zoom";
    EXPECT_EQ(hub->GetInput(InputType::WaypointPos, Vec3(1)), Vec3(1));
    // The slot holds a Vec2. Asked for a float it gives the caller's 7, and asked for its own kind
    // on the next line it gives the written zero.
    EXPECT_EQ(hub->GetInput(InputType::Move, 7.0f), 7.0f) << "a read of the wrong kind is no read";
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2(9)), Vec2(0));
}

TEST_F(InputHub, ADisabledGroupReadsAsDefaultWhileItsButtonsAreHeld) {
    VirtualButton fire;
    fire.Register("Fire");
    fire.Press();
    AdvanceFrames(1);
    EXPECT_TRUE(hub->GetInput(InputType::Fire, false));

    // The button stays pressed from here to the end, so the changes in Fire come from the group
    // switches alone.
    hub->EnableInputGroup(InputGroup::Character, false);
    AdvanceFrames(1);
    EXPECT_FALSE(hub->GetInput(InputType::Fire, false));
    EXPECT_TRUE(hub->GetInput(InputType::Ballonthrow, true)) << "the last slot of the group is not written";
    EXPECT_FALSE(hub->GetInput(InputType::Bubblethrow, true)) << "belongs to no group but All, so is written";
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2(9)), Vec2(0)) << "CameraMove stays on";

    hub->EnableInputGroup(InputGroup::None, false);
    // Switching on All brings back what was switched off through Character.
    hub->EnableInputGroup(InputGroup::All, true);
    AdvanceFrames(1);
    EXPECT_TRUE(hub->GetInput(InputType::Fire, false));
}

TEST_F(InputHub, TouchButtonsAndTheirKeysFillTheSameSlots) {
    struct Case {
        std::string_view Button;
        Engine::Key Key;
        InputType Slot;
    };
    // The touch button is removed before its key goes down, so that each source has to fill the
    // slot alone. The defaults are the opposite of the expected values: a released slot must be
    // written false, not just left unwritten.
    for (const Case& test :
         {Case{"Jump", Key::Space, InputType::Jump}, Case{"Sprint", Key::LeftShift, InputType::Sprint},
          Case{"Jab", Key::Keypad1, InputType::MeleeArm}, Case{"Action", Key::F, InputType::Action},
          Case{"Bubblethrow", Key::M, InputType::Bubblethrow}}) {
        SCOPED_TRACE(test.Button);
        VirtualButton button;
        button.Register(test.Button);
        button.Press();
        AdvanceFrames(1);
        EXPECT_TRUE(hub->GetInput(test.Slot, false));
        button.Remove();
        AdvanceFrames(2);
        EXPECT_FALSE(hub->GetInput(test.Slot, true));
        fingers.PressKey(test.Key);
        AdvanceFrames(1);
        EXPECT_TRUE(hub->GetInput(test.Slot, false));
        fingers.ReleaseKey(test.Key);
        AdvanceFrames(1);
        EXPECT_FALSE(hub->GetInput(test.Slot, true));
    }
}

TEST_F(InputHub, TheStickAndTheKeysAddUpIntoTheSmoothedMove) {
    VirtualAxis horizontal;
    horizontal.Register("Horizontal");
    horizontal.Set(0.5f);
    // Twelve frames are more than the smoothing looks back on, so the samples it weighs are all
    // 0.5 and the comparison can be exact.
    AdvanceFrames(12);
    EXPECT_EQ(hub->GetInput(InputType::Move, Vec2(9)), Vec2(0.5f, 0)) << "smoothed over nine frames";

    horizontal.Remove();
    fingers.PressKey(Key::W);
    AdvanceSeconds(1);
    EXPECT_THAT(hub->GetInput(InputType::Move, Vec2(9)).y, testing::FloatNear(1, 1e-4f));
    // W is still down. That x nevertheless comes to -1 shows that the pair isn't scaled to unit
    // length, which would give about -0.71 on a diagonal.
    fingers.PressKey(Key::LeftArrow);
    AdvanceSeconds(1);
    EXPECT_THAT(hub->GetInput(InputType::Move, Vec2(9)).x, testing::FloatNear(-1, 1e-4f));
}

TEST_F(InputHub, TheLookFallsBackToTheMouseAxesOnlyWhenTheLookPadIsStillAndTheCursorLocked) {
    VirtualAxis lookX, mouseX;
    lookX.Register("Horizontal_R");
    mouseX.Register("Mouse X");
    mouseX.Set(0.3f);
    AdvanceFrames(1);
    EXPECT_EQ(hub->GetInput(InputType::Rotate, Vec2(9)), Vec2(0)) << "the cursor is free";

    CursorLocking::IsLocked = true;
    AdvanceFrames(1);
    EXPECT_EQ(hub->GetInput(InputType::Rotate, Vec2(9)), Vec2(0.3f, 0));
    // The mouse axis still stands at 0.3. The result is the pad's 0.001 and not 0.301, so the two
    // sources replace each other and don't add up.
    lookX.Set(1e-3f);
    AdvanceFrames(1);
    EXPECT_EQ(hub->GetInput(InputType::Rotate, Vec2(9)), Vec2(1e-3f, 0)) << "a slight movement of the pad wins";
}

TEST_F(InputHub, APresetThatNoComponentServesKeepsTheOldOneUntilOneTurnsUp) {
    // The field is just a request. The hub goes on running the preset it has, and takes up the
    // requested one in the update after a matching component appears, with no need to set the
    // field again.
    hub->InputPreset = InputPreset::Orbit;
    AdvanceFrames(1);
    EXPECT_EQ(hub->GetInputPresetCurrent()->PresetType(), InputPreset::ThirdPerson);
    EXPECT_FALSE(hub->GetInput(InputType::Jump, true)) << "the old preset still runs";

    hub->GetObject().Add<OrbitInput>();
    AdvanceFrames(1);
    EXPECT_EQ(hub->GetInputPresetCurrent()->PresetType(), InputPreset::Orbit);
    EXPECT_TRUE(hub->GetInput(InputType::Jump, true)) << "the orbit preset writes no Jump";
}

TEST_F(InputHub, IsFoundUnderTheCameraRootOrMadeThere) {
    EXPECT_EQ(&InputManager::Instance(), hub.Get());
    // Destroyed at once, so that the next call finds no hub and has to build one along with its
    // place in the hierarchy.
    DestroyNow(hub->GetObject());
    InputManager& made = InputManager::Instance();
    EXPECT_EQ(made.GetObject().Path(), "GameCamera/CameraInput");
}

// No driver component here: each frame needs a call of `GameUpdate` after it, or the hub doesn't
// see the clicks.
class OrbitClicks : public Harness::WorldTest {
protected:
    OrbitClicks() {
        SceneObject& holder = SceneObject::Create("CameraInput");
        holder.Add<OrbitInput>();
        hub = holder.Add<InputManager>();
        hub->InputPreset = InputPreset::Orbit;
        AdvanceFrames(1);
        hub->MobileInput = false;
    }

    /// Clicks the middle button and says whether the update of that frame wrote `Reset`.
    bool ClickReset() {
        // The order matters: the frame takes in the press, then the update writes the slot.
        // Letting go before the read changes nothing, as the slot keeps what that update wrote,
        // and it leaves the button ready for another click.
        fingers.PressMouse(MouseButton::Middle);
        AdvanceFrames(1);
        hub->GameUpdate();
        fingers.ReleaseMouse(MouseButton::Middle);
        return hub->GetInput(InputType::Reset, false);
    }

    void WaitUpdating(double seconds) {
        // The hub is updated in the waiting frames too, so that it sees the button up between two
        // clicks. A part of a frame is cut off.
        for (int frame = 0; frame < static_cast<int>(seconds * FramesPerSecond); ++frame) {
            AdvanceFrames(1);
            hub->GameUpdate();
        }
    }

    Ref<InputManager> hub;
    Harness::Fingers fingers{*this};
};

TEST_F(OrbitClicks, ASecondMiddleClickWithinAQuarterSecondResets) {
    WaitUpdating(1);
    EXPECT_FALSE(ClickReset());
    // The frame of the click itself comes on top of this wait, so the value must stay a little
    // under a quarter of a second.
    WaitUpdating(0.2);
    EXPECT_TRUE(ClickReset());
    WaitUpdating(0.3);
    // Slower than a quarter of a second after the click before, so it counts as a first click
    // again.
    EXPECT_FALSE(ClickReset());
}

}  // namespace
}  // namespace Game
