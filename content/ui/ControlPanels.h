#pragma once

#include "content/Content.h"
#include "engine/input/Keys.h"

namespace Game {
struct SpritesForGetInButton;
}

namespace Content::Interface {

/// The object the controls facade finds its panels on.
inline constexpr const char* ControlsPath = "UI/Canvas/Game/Controls";
/// The panel of play on foot: what lies on it hides with it while the hero drives.
inline constexpr const char* OnFootControlsPath = "UI/Canvas/Game/Controls/Character/OnGroundControls";

/// A round button of the on-foot panel.
struct ButtonLayout {
    const char* Name;  ///< The virtual button it holds, which the input hub reads.
    char32_t Icon;     ///< A glyph of the icon font.
    Vec2 Centre;       ///< Canvas units from the screen's bottom right corner.
    float Size;        ///< Canvas units across.
    Engine::Key Key;   ///< Holds it on a keyboard.
};

/// The jump in the right thumb's corner, the others in an arc round it, each clear of the next by a finger's width.
/// Only buttons that play answers stand here: the input hub's "Action" slot, which F fills, is answered only by a hero
/// who folds into a car, which this one never is, so it has no button to be pressed in vain.
inline constexpr ButtonLayout OnFootButtons[] = {
    {"Jump", 0xe5d8, {-200, 200}, 190, Engine::Key::Space},        // an arrow up
    {"Sprint", 0xe566, {-470, 150}, 150, Engine::Key::LeftShift},  // a runner
    {"Crouch", 0xe5db, {-200, 470}, 150, Engine::Key::C},          // an arrow down
};

/// The fire zone's centre, from the bottom right corner, and the key that holds its buttons.
inline constexpr Vec2 FireZoneCentre{-440, 410};
inline constexpr Engine::Key FireKey = Engine::Key::E;

/// The get-in and get-out buttons' centre, from the bottom right corner, above the fire zone, clear of the pick-up
/// button and, on a 4:3 screen, of the crosshair; only one of them shows at a time.
inline constexpr Vec2 VehicleButtonCentre{-460, 660};

/// The panels of the vehicles, each with its type's name: a stick for steering and throttle on the left and the
/// look pad over the right.
inline constexpr const char* VehiclePanelNames[] = {"Car", "Moto", "Bike", "Tank", "Copter", "Mech"};

/// Builds "Controls" under the game screen: the panel switcher and the control panels, of which only "Character"
/// is active, with its sub-panel "OnGroundControls" open: the move stick on the left, the look pad over the right,
/// and the jump, sprint, crouch and fire buttons under the right thumb. Beside the panels, "VehicleButtons"
/// holds "GetIn" and "GetOut", both hidden until a vehicle is near or driven.
SceneObject& BuildControls(SceneObject& gameScreen);

/// The get-in button's icon for each kind of vehicle.
Game::SpritesForGetInButton GetInIcons();

}  // namespace Content::Interface
