#pragma once

#include <vector>

#include "game/camera/input/panels/ControlPanel.h"

namespace Engine {
class Image;
}

namespace Game {
class ControlButtonManager;
class JoyPad;
class Joystick;
class TouchPad;
}  // namespace Game

namespace Game::GlobalComponent {

/// A car's panel: every stick and pad below it goes on and off with it.
class CarControlPanel final : public ControlPanel {
public:
    void OnOpen() override { SwitchControls(true); }
    void OnClose() override { SwitchControls(false); }

private:
    void SwitchControls(bool on);
};

/// A bicycle's or motorcycle's panel: its sticks and pedal axis, and a get-out button that shows once the get-in
/// animation is over.
class BikeControlPanel : public ControlPanel {
public:
    std::vector<Ref<Joystick>> Joysticks;
    Ref<Game::ControlButtonManager> ButtonManager;
    Ref<SceneObject> GetOutButton;
    float GetInAnimationLength = 0;  ///< Seconds of game time.

    void OnOpen() override;
    void OnClose() override;
};

/// A tank's panel: a bike's, with the launcher's reload indicator.
class TankControlPanel final : public BikeControlPanel {
public:
    Ref<Image> ReloadIndicator;

    /// Throws when no tank panel was made.
    static TankControlPanel& Instance();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<TankControlPanel> instance;
};

/// A helicopter's panel: the look pad and the move stick, the gun's aim pad kept off, and a get-out button that shows
/// once the get-in animation is over.
class HelicopterControlPanel final : public ControlPanel {
public:
    static constexpr float GetInAnimationLength = 5;  ///< Seconds of game time.

    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<Image> ReloadIndicator;
    Ref<SceneObject> GetOutButton;

    /// Throws when no helicopter panel was made.
    static HelicopterControlPanel& Instance();

    void OnOpen() override;
    void OnClose() override;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<HelicopterControlPanel> instance;
};

/// A mech's panel: the character's sticks, the launcher's reload indicator, the get-out button and the side-turn
/// buttons of the big-foot mech.
class MechControlPanel final : public ControlPanel {
public:
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;
    Ref<Image> ReloadIndicator;
    Ref<SceneObject> GetOutButton;
    Ref<SceneObject> RotateRight;
    Ref<SceneObject> RotateLeft;
    bool isBigFoot = false;  ///< Not read by the panel.
    float GetInAnimationLength = 0;

    /// Throws when no mech panel was made.
    static MechControlPanel& Instance();

    void OnOpen() override;
    void OnClose() override;
    /// Shows the side-turn buttons until the panel closes.
    void EnableToSideRotationButtons();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<MechControlPanel> instance;
};

}  // namespace Game::GlobalComponent
