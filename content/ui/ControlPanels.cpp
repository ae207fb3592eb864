/*
 * Builds the object tree of the on-screen controls: the on-foot panel under "Character", one
 * switched-off panel for each vehicle type, and a holder with the get-in and get-out buttons. Look
 * pads and move sticks come from the same two helpers on foot and in vehicles, so they sit and
 * feel alike. The code only creates components and links them by reference; reacting to input is
 * left to those components. Object names matter, because the path constants in the header spell
 * them out.
 */
#include "content/ui/ControlPanels.h"

#include "content/ui/Widgets.h"
#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "game/camera/input/panels/CharacterControlPanel.h"
#include "game/camera/input/panels/ControlsPanelManager.h"
#include "game/camera/input/panels/SubPanelsController.h"
#include "game/camera/input/panels/VehicleControlPanels.h"
#include "game/camera/input/sticks/ButtonHandler.h"
#include "game/camera/input/sticks/JoyPad.h"
#include "game/camera/input/sticks/Joystick.h"
#include "game/camera/input/sticks/LookControlsSwitcher.h"
#include "game/camera/input/sticks/TouchButton.h"
#include "game/camera/input/sticks/TouchPad.h"
#include "game/character/interactions/PlayerInteractionsManager.h"
#include "game/ui/panels/MenuPanelManager.h"

namespace Content::Interface {
namespace {
using namespace Widgets;
namespace Palette = Skin::Palette;

constexpr char32_t FireIcon = 0xe1b3;    // a crosshair
constexpr char32_t GetInIcon = 0xe531;   // a car
constexpr char32_t GetOutIcon = 0xe879;  // an arrow out of a door
constexpr Vec2 FireAt = FireZoneCentre;
constexpr float StickRange = 90;  ///< Units the thumb travels from the stick's centre.

TouchPad& AddLookPad(SceneObject& panel) {
    // Made without a size, then anchored from 42% of the panel's width to its right edge and over
    // its full height. A size delta of 0 makes it fill those anchors exactly: on a panel 1440
    // units wide it starts at about 605.
    Image& area = TouchArea(panel, "LookPad", {0.5f, 0.5f}, {}, {});
    CanvasRect& rect = *CanvasRect::Of(area.GetObject());
    rect.SetAnchors({0.42f, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    TouchPad& pad = area.GetObject().Add<TouchPad>();
    // The pads of all panels carry the same two axis names, so whatever reads the look axes need
    // not know which panel is open.
    pad.HorizontalAxisName = "Horizontal_R";
    pad.VerticalAxisName = "Vertical_R";
    pad.Sensitivity = 0.5f;
    return pad;
}

Joystick& AddMoveStick(SceneObject& panel) {
    // The square that takes the touch is twice as wide as the ring drawn in it, 560 units against
    // 2 * 90 + 100 = 280, so the thumb need not land on the ring.
    constexpr float area = 560;
    Image& touch = TouchArea(panel, "MoveStick", {0, 0}, {Skin::Size::Margin, Skin::Size::Margin}, Vec2(area));
    SceneObject& stickObject = touch.GetObject();
    Image& base = Round(stickObject, "Base", Skin::Disc(), {0.5f, 0.5f}, {}, 2 * StickRange + 100, Palette::ButtonFill);
    // The drawn parts refuse pointers, so a finger that lands on them still reaches the touch area
    // beneath, which holds the stick.
    base.AcceptsPointers = false;
    Round(base.GetObject(), "Rim", Skin::Rim(), {0.5f, 0.5f}, {}, 2 * StickRange + 100, Palette::ButtonRim)
        .AcceptsPointers = false;
    // At full travel the thumb's edge is 90 + 55 = 145 units from the centre, 5 past the ring's
    // edge at 140.
    Image& thumb = Round(stickObject, "Thumb", Skin::Disc(), {0.5f, 0.5f}, {}, 110, Palette::ThumbFill);
    thumb.AcceptsPointers = false;
    Joystick& stick = stickObject.Add<Joystick>();
    // The cast drops any fraction, so keep `StickRange` a whole number, or the ring and the travel
    // stop matching.
    stick.MovementRange = static_cast<int>(StickRange);
    stick.Base = base.GetObject();
    stick.Thumb = thumb.GetObject();
    return stick;
}

/// The fire zone: while held it holds "Aim" and "Fire" and stops the look pad; its ring and crosshair jump to where
/// the finger came down. They live on a point pinned to the bottom right corner, which is where the aim pad measures
/// from.
JoyPad& AddFireZone(SceneObject& panel) {
    SceneObject& corner = Element(panel, "AimCorner", {1, 0}, {}, {0, 0}).GetObject();
    Image& base = Round(corner, "Base", Skin::Disc(), {0.5f, 0.5f}, FireAt, Skin::Size::Button, Palette::ButtonFill);
    base.AcceptsPointers = false;
    Round(base.GetObject(), "Rim", Skin::Rim(), {0.5f, 0.5f}, {}, Skin::Size::Button, Palette::ButtonRim)
        .AcceptsPointers = false;
    SceneObject& thumb = Element(corner, "Thumb", {0.5f, 0.5f}, FireAt, Vec2(Skin::Size::Button)).GetObject();
    CanvasRect::Of(thumb)->SetPivot(Vec2(0.5f));
    CanvasRect::Of(thumb)->SetAnchoredPosition(FireAt);
    Icon(thumb, FireIcon, Skin::Size::Button * 0.46f);

    // The zone itself is invisible and takes the touches. It hangs from the panel's bottom right
    // corner by the same offset and size as the ring hangs from the corner point, so the two
    // coincide until the ring moves; change them together.
    Image& zone = Round(panel, "Fire", Skin::Disc(), {1, 0}, FireAt, Skin::Size::Button, Colors::Clear);
    SceneObject& zoneObject = zone.GetObject();
    JoyPad& aim = zoneObject.Add<JoyPad>();
    aim.Thumb = thumb;
    aim.Base = base.GetObject();
    aim.UsePad = false;
    aim.SetEnabled(false);  // it only shows the finger; the panel keeps it off
    zoneObject.Add<ButtonHandler>();
    zoneObject.Add<LookControlsSwitcher>();
    return aim;
}

/// The keyboard's stand-in for the fire zone, which has no key of its own.
void AddFireKeys(SceneObject& panel) {
    // Two objects without size, one for each virtual button, share one key, so holding it holds
    // both as the zone does. The "Key" suffix keeps the second one's name apart from the zone's
    // own, "Fire".
    for (const char* name : {"Aim", "Fire"}) {
        TouchButton& key = Element(panel, std::string(name) + "Key", {1, 0}, {}, {0, 0}).GetObject().Add<TouchButton>();
        key.ButtonName = name;
        key.Key = FireKey;
    }
}

void AddButtons(SceneObject& panel) {
    for (const ButtonLayout& button : OnFootButtons) {
        // Compared as a string view because `Name` is a plain pointer, and == on pointers would
        // compare addresses instead of text.
        const bool jump = std::string_view(button.Name) == "Jump";
        IconButton(panel, button.Name, button.Icon, {1, 0}, button.Centre, button.Size, button.Key,
                   jump ? Palette::Accent : Palette::ButtonFill);
    }
}

SceneObject& BuildOnGroundControls(SceneObject& character) {
    SceneObject& panel = Cover(character, "OnGroundControls").GetObject();
    SubCharacterPanel& controls = panel.Add<SubCharacterPanel>();
    controls.ControlsType = ControlsType::OnFoot;
    // The look pad is made first, before the fire zone and the buttons that lie over the same part
    // of the screen.
    controls.RotatePad = AddLookPad(panel);
    controls.MoveJoystick = AddMoveStick(panel);
    controls.AimJoystick = AddFireZone(panel);
    AddFireKeys(panel);
    AddButtons(panel);
    return panel;
}

/// A vehicle's panel, switched off until the panel manager opens it.
template <class Panel>
Panel& BuildVehiclePanel(SceneObject& controls, const char* name, ControlsType type) {
    SceneObject& panel = Cover(controls, name).GetObject();
    // Runs on real time for the same reason as the "Character" panel's animator in BuildControls.
    panel.Add<Animator>().Clock = AnimatorClock::RealTime;
    Panel& controlPanel = panel.Add<Panel>();
    controlPanel.ControlsType = type;
    TouchPad& look = AddLookPad(panel);
    Joystick& stick = AddMoveStick(panel);
    // Chosen at compile time, so each panel type need only have the members its own branch names.
    // The first test matches exactly those two types, not types derived from them; the second
    // takes BikeControlPanel and whatever derives from it, and links the stick alone. A type that
    // fits neither still gets its pad and stick as children, without a link from the panel.
    if constexpr (std::is_same_v<Panel, GlobalComponent::HelicopterControlPanel> ||
                  std::is_same_v<Panel, GlobalComponent::MechControlPanel>) {
        controlPanel.RotatePad = look;
        controlPanel.MoveJoystick = stick;
    } else if constexpr (std::is_base_of_v<GlobalComponent::BikeControlPanel, Panel>) {
        controlPanel.Joysticks.push_back(stick);
    }
    // Switched off last, once its children are made and linked. The object still exists, so the
    // returned reference stays good.
    panel.SetActive(false);
    return controlPanel;
}

void BuildVehiclePanels(SceneObject& controls) {
    using namespace GlobalComponent;
    // The names are those of `VehiclePanelNames` in the header, in the same order; change both
    // together. "Moto" and "Bike" share a panel class and differ only in name and controls type.
    BuildVehiclePanel<CarControlPanel>(controls, "Car", ControlsType::Car);
    BuildVehiclePanel<BikeControlPanel>(controls, "Moto", ControlsType::Moto);
    BuildVehiclePanel<BikeControlPanel>(controls, "Bike", ControlsType::Bike);
    BuildVehiclePanel<TankControlPanel>(controls, "Tank", ControlsType::Tank);
    BuildVehiclePanel<HelicopterControlPanel>(controls, "Copter", ControlsType::Copter);
    BuildVehiclePanel<MechControlPanel>(controls, "Mech", ControlsType::Mech);
}

void BuildVehicleButtons(SceneObject& controls) {
    // The holder lies beside the panels and not inside one, so switching a panel off does not take
    // these buttons with it.
    SceneObject& holder = Cover(controls, "VehicleButtons").GetObject();
    // Only one of the two shows at a time, so they share their key.
    for (const auto& [name, icon] : {std::pair{"GetIn", GetInIcon}, std::pair{"GetOut", GetOutIcon}}) {
        CanvasButton& button = RoundButton(holder, name, icon, {1, 0}, VehicleButtonCentre);
        button.Shortcut = Engine::Key::Return;
        // Both start hidden at the same spot; code that shows one has to hide the other.
        button.GetObject().SetActive(false);
    }
}

}  // namespace

// Each glyph's code point is turned into UTF-8 text for a label. The initialisers must keep the
// order in which the struct declares its fields, or this does not compile. The car reuses the
// glyph that the button is built with.
Game::SpritesForGetInButton GetInIcons() {
    // A car, a motorbike, a bicycle, a lorry for the tank, a plane for the helicopter, a robot, a boat.
    return {.Car = Utf8(GetInIcon),
            .Motorbike = Utf8(0xe91b),
            .Bicycle = Utf8(0xe52f),
            .Tank = Utf8(0xe558),
            .Copter = Utf8(0xe539),
            .Mech = Utf8(0xf06c),
            .Boat = Utf8(0xe532)};
}

SceneObject& BuildControls(SceneObject& gameScreen) {
    // This name and those of "Character" and "OnGroundControls" below form `ControlsPath` and
    // `OnFootControlsPath`; renaming one here breaks look-ups by these paths.
    SceneObject& controls = Cover(gameScreen, "Controls").GetObject();
    MenuPanelManager& switcher = controls.Add<MenuPanelManager>();

    SceneObject& character = Cover(controls, "Character").GetObject();
    Animator& opening = character.Add<Animator>();
    opening.Clock = AnimatorClock::RealTime;  // panels open and close while the game is paused, too
    // "Character" is the panel the switcher opens first, which is why it alone is left active
    // while the vehicle panels are switched off.
    switcher.FirstOpen = opening;
    GlobalComponent::SubPanelsController& subPanels = character.Add<GlobalComponent::SubPanelsController>();
    subPanels.ControlsType = ControlsType::Character;
    subPanels.ControlPanels.push_back(BuildOnGroundControls(character));
    BuildVehiclePanels(controls);
    BuildVehicleButtons(controls);

    // Added once all panels and both buttons stand, so that whatever it looks up beneath this
    // object is already there.
    controls.Add<GlobalComponent::ControlsPanelManager>();
    return controls;
}

}  // namespace Content::Interface
