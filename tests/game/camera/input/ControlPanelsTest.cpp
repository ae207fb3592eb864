/*
 * Checks how the on-screen control panels are opened, closed and switched, and what their buttons
 * and sticks do meanwhile. Requests go through the static control calls to the panel manager,
 * which finds a panel by its controls type; a panel with sub-panels then switches those itself.
 * The fixture lays out the interface before the tests call Start, so a test that needs other
 * wiring changes it before that call. Later tests do without the manager and drive single panels
 * and button helpers directly.
 */
#include <gmock/gmock.h>

#include "engine/canvas/CanvasButton.h"
#include "engine/input/VirtualInput.h"
#include "game/camera/input/panels/ButtonHelpers.h"
#include "game/camera/input/panels/CharacterControlPanel.h"
#include "game/camera/input/panels/Controls.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/input/panels/SubPanelsController.h"
#include "game/camera/input/panels/VehicleControlPanels.h"
#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/TouchPad.h"
#include "game/ui/panels/MenuPanelManager.h"
#include "game/vehicles/VehicleType.h"
#include "tests/game/camera/input/ControlsFixture.h"

namespace Game {
namespace {
using namespace GlobalComponent;
using Vehicle::VehicleType;

/// Counts how often it is opened and closed.
class CountingPanel final : public ControlPanel {
public:
    // Counts instead of flags, so that opening an already open panel a second time is noticed.
    int Opened = 0, Closed = 0;

    void OnOpen() override { ++Opened; }
    void OnClose() override { ++Closed; }
};

class CountingSubPanel final : public SubPanel {
public:
    int Opened = 0, Closed = 0;

    void OnOpen() override { ++Opened; }
    void OnClose() override { ++Closed; }
};

/// "UI/Canvas/Game/Controls" with a character panel of two sub-panels open, a car panel and a bike panel.
class ControlPanels : public ControlsTest {
protected:
    ControlPanels() {
        // Gives the canvas its "UI" parent, which completes the path under which the manager is
        // looked up.
        root.GetTransform().SetParent(SceneObject::Create("UI").GetTransform());
        SceneObject& controls = root.AddChild("Game").AddChild("Controls");
        switcher = controls.Add<MenuPanelManager>();

        character = AddPanel<SubPanelsController>(controls, "Character", ControlsType::Character);
        for (const char* name : {"OnGroundControls", "FlyControls"}) {
            SceneObject& sub = AddArea(character->GetObject(), name, {0.5f, 0.5f}, {}, {1920, 1080});
            CountingSubPanel& panel = sub.Add<CountingSubPanel>();
            panel.ControlsType = ControlsType::OnFoot;  // a sub-panel is not mapped, whatever its type
            subPanels.push_back(panel);
            character->ControlPanels.push_back(sub);
        }
        // Leaves sub-panel 0 as the only active one, in line with the index that is current at the
        // start.
        subPanels[1]->GetObject().SetActive(false);
        car = AddPanel<CountingPanel>(controls, "Car", ControlsType::Car);
        bike = AddPanel<BikeControlPanel>(controls, "Bike", ControlsType::Bike);
        bike->GetOutButton = AddArea(bike->GetObject(), "GetOut", {1, 1}, {-100, -100}, {120, 120});
        bike->GetOutButton->SetActive(false);
        // One second is the delay that the waits in the get-out test are measured against.
        bike->GetInAnimationLength = 1;
        // The first panel is named by its animator, so a panel's object needs an Animator as well
        // as the ControlPanel. AddPanel adds both.
        switcher->FirstOpen = character->GetPanelAnimator();
        // Added last, when the panels it manages are already in place below it.
        manager = controls.Add<ControlsPanelManager>();
    }

    template <class Panel>
    Ref<Panel> AddPanel(SceneObject& parent, std::string name, ControlsType type) {
        SceneObject& object = AddArea(parent, std::move(name), {0.5f, 0.5f}, {}, {1920, 1080});
        object.Add<Animator>();
        Panel& panel = object.Add<Panel>();
        panel.ControlsType = type;
        // Only the character panel begins active, matching the switcher's first choice.
        if (type != ControlsType::Character) object.SetActive(false);
        return panel;
    }

    Ref<MenuPanelManager> switcher;
    Ref<ControlsPanelManager> manager;
    Ref<SubPanelsController> character;
    std::vector<Ref<CountingSubPanel>> subPanels;
    Ref<CountingPanel> car;
    Ref<BikeControlPanel> bike;
};

TEST_F(ControlPanels, OneOpensAtATimeAndTheOpenOneIsNotOpenedAgain) {
    Start();
    EXPECT_EQ(&ControlsPanelManager::Instance(), manager.Get()) << "found on UI/Canvas/Game/Controls";
    EXPECT_EQ(manager->ActivePanel(), Ref<ControlPanel>(character));

    Controls::SetControlsByVehicle(VehicleType::Car);
    EXPECT_EQ(car->Opened, 1);
    EXPECT_TRUE(car->GetObject().IsActive());
    EXPECT_FALSE(character->GetObject().IsActive());
    // Asks for the open panel by type after it was opened by vehicle. Both lead to the same panel,
    // so it must be neither closed nor opened again.
    Controls::SetControlsByType(ControlsType::Car);
    EXPECT_EQ(car->Opened, 1);
    EXPECT_EQ(car->Closed, 0);

    for (VehicleType other : {VehicleType::Boat, VehicleType::Plane, VehicleType::None, VehicleType::Gyro}) {
        Controls::SetControlsByVehicle(other);
    }
    EXPECT_EQ(manager->ActivePanel(), Ref<ControlPanel>(car)) << "vehicles without a panel leave the open one";

    // No tank panel was built, so the lookup throws. It has to fail before the open panel is
    // closed, or the player would be left without controls; the two checks below hold it to that.
    EXPECT_THROW(Controls::SetControlsByType(ControlsType::Tank), std::out_of_range);
    EXPECT_EQ(manager->ActivePanel(), Ref<ControlPanel>(car));
    EXPECT_EQ(car->Closed, 0);

    // Changes the main panel but names the sub-panel that is already current, so only the main
    // panel switches.
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    EXPECT_EQ(car->Closed, 1);
    EXPECT_TRUE(character->GetObject().IsActive());
    EXPECT_EQ(subPanels[0]->Opened, 0) << "sub-panel 0 was current all along";
}

TEST_F(ControlPanels, SubPanelsAreSwitchedInsideTheirControllerAndNeverMapped) {
    Start();
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    EXPECT_EQ(subPanels[0]->Closed, 1);
    EXPECT_FALSE(subPanels[0]->GetObject().IsActive());
    EXPECT_EQ(subPanels[1]->Opened, 1);
    EXPECT_TRUE(subPanels[1]->GetObject().IsActive());
    // With two sub-panels the valid indexes are 0 and 1, so this is the first one too high.
    Controls::SetControlsSubPanel(ControlsType::Character, 2);
    Controls::SetControlsSubPanel(ControlsType::Character, -1);
    EXPECT_EQ(character->CurrentPanelIndex(), 1) << "indexes out of range are ignored";

    // Both sub-panels carry the type OnFoot, yet asking for it throws, because sub-panels are left
    // out of the manager's lookup.
    EXPECT_THROW(manager->GetControlPanel(ControlsType::OnFoot), std::out_of_range);
}

TEST_F(ControlPanels, TheGetOutButtonShowsWhenTheGetInIsOverAndNotAfterAnEarlyClose) {
    Start();
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    // Just short of the one-second get-in; the next wait ends at 1.1 s, just after it.
    AdvanceSeconds(0.9);
    EXPECT_FALSE(bike->GetOutButton->IsSwitchedOn());
    AdvanceSeconds(0.2);
    EXPECT_TRUE(bike->GetOutButton->IsSwitchedOn());
    Controls::SetControlsByType(ControlsType::Character);
    EXPECT_FALSE(bike->GetOutButton->IsSwitchedOn());

    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    AdvanceSeconds(0.5);
    Controls::SetControlsByType(ControlsType::Character);
    AdvanceSeconds(0.2);
    Controls::SetControlsByVehicle(VehicleType::Bicycle);
    // Counted from the second boarding, the panel closed at 0.5 s, opened again at 0.7 s and is
    // now at 1.2 s. A showing left over from that boarding would have come at 1.0 s, while the new
    // one is not due until 1.7 s. The last wait ends at 1.8 s.
    AdvanceSeconds(0.5);
    EXPECT_FALSE(bike->GetOutButton->IsSwitchedOn()) << "the first get-in's showing was cancelled with its panel";
    AdvanceSeconds(0.6);
    EXPECT_TRUE(bike->GetOutButton->IsSwitchedOn());
}

TEST_F(ControlPanels, AStartWithoutAPanelToOpenSaysWhatToCheck) {
    // Has an animator but no ControlPanel, so the switcher can open it while the manager finds no
    // panel on it. It must be set before Start, when the first panel is chosen.
    switcher->FirstOpen = AddArea(root, "Stray", {0, 0}, {}, {1, 1}).Add<Animator>();
    Start();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Check UI/Canvas/Stray for a ControlPanel"),
                                                   testing::HasSubstr("Can't find ControlPanel component")));
}

TEST(VehiclePanels, TankAndMechPanelsMustExistBeforeTheyAreAskedFor) {
    // A bare stage instead of the fixture, so that no panel of either kind exists when the first
    // calls are made.
    Harness::Stage stage;
    // Takes its argument as auto because the two Instance functions return different types. Gives
    // the message of the exception, or "none" if the call succeeds.
    const auto failureOf = [](auto instance) -> std::string {
        try {
            instance();
        } catch (const std::logic_error& failure) {
            return failure.what();
        }
        return "none";
    };
    EXPECT_EQ(failureOf(&TankControlPanel::Instance), "TankControlPanel is not initialized");
    EXPECT_EQ(failureOf(&MechControlPanel::Instance), "MechControlPanel is not initialized");
    MechControlPanel& mech = SceneObject::Create("Mech").Add<MechControlPanel>();
    EXPECT_EQ(&MechControlPanel::Instance(), &mech);
}

class CharacterPanel : public ControlsTest {};

TEST_F(CharacterPanel, OpeningSwitchesOnTheMoveStickAndTheLookPadButNotTheAimPad) {
    SceneObject& panelObject = AddArea(root, "OnGround", {0.5f, 0.5f}, {}, {1920, 1080});
    CharacterControlPanel& panel = panelObject.Add<CharacterControlPanel>();
    SceneObject& move = AddArea(panelObject, "Move", {0, 0}, {100, 100}, {400, 400});
    Joystick& stick = move.Add<Joystick>();
    stick.Thumb = AddArea(move, "Thumb", {0.5f, 0.5f}, {}, {80, 80});
    stick.Base = AddArea(move, "Base", {0.5f, 0.5f}, {}, {200, 200});
    TouchPad& look = AddArea(panelObject, "Look", {1, 0}, {}, {960, 1080}).Add<TouchPad>();
    look.HorizontalAxisName = "Horizontal_R";
    JoyPad& aim = AddArea(panelObject, "Aim", {1, 0}, {}, {300, 300}).Add<JoyPad>();
    aim.HorizontalAxisName = "Aim X";
    panel.MoveJoystick = stick;
    panel.RotatePad = look;
    panel.AimJoystick = aim;
    Start();

    // Closes first so that all three controls are known to be off. Otherwise a control that was on
    // from the start would look as if OnOpen had switched it on.
    panel.OnClose();
    EXPECT_FALSE(stick.IsEnabled() || look.IsEnabled() || aim.IsEnabled());
    panel.OnOpen();
    EXPECT_TRUE(stick.IsRunning());
    EXPECT_TRUE(look.IsRunning());
    EXPECT_FALSE(aim.IsEnabled());
}

}  // namespace
}  // namespace Game

namespace Game {
namespace {

class ButtonHelpers : public ControlsTest {};

TEST_F(ButtonHelpers, AVirtualButtonClicksItsInterfaceButtonAndAPedalSetsItsAxisWhileOn) {
    SceneObject& exit = AddArea(root, "Exit", {1, 1}, {-100, -100}, {120, 120});
    CanvasButton& button = exit.Add<CanvasButton>();
    int clicks = 0;
    button.Clicked.Add([&] { ++clicks; });
    exit.Add<InputButton>().InputButtonName = "Action";
    ControlButtonManager& pedal = exit.Add<ControlButtonManager>();
    Start();

    VirtualButton action;
    action.Register("Action");
    action.Press();
    // The button stays held for three frames, so a click for each frame held would count 3.
    AdvanceFrames(3);
    EXPECT_EQ(clicks, 1) << "once per press";

    pedal.SetAxis(-1);
    EXPECT_EQ(VirtualInput::Axis("Vertical"), -1);
    // Switching the pedal off must also release the axis. Otherwise a pedal held while its
    // controls disappear would leave the axis stuck at -1.
    pedal.SetEnabled(false);
    EXPECT_EQ(VirtualInput::Axis("Vertical"), 0);
}

}  // namespace
}  // namespace Game
