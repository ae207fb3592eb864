#pragma once

#include "game/camera/input/panels/ControlPanel.h"

namespace Game {
class JoyPad;
class Joystick;
class TouchPad;
}  // namespace Game

namespace Game::GlobalComponent {

/// The controls of a panel for a character on foot or in flight: the move stick, the look pad and the aim pad,
/// which only a fire zone works.
template <class Base>
class CharacterSticks : public Base {
public:
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    /// The aim pad off; the look pad and the move stick on.
    void OnOpen() override;
    /// All three off.
    void OnClose() override;
};

class CharacterControlPanel final : public CharacterSticks<ControlPanel> {};
class CharacterFlyControlPanel final : public CharacterSticks<ControlPanel> {};

}  // namespace Game::GlobalComponent

namespace Game {

/// The character's controls as one of the sub-panels of a `SubPanelsController`.
class SubCharacterPanel final : public GlobalComponent::CharacterSticks<GlobalComponent::SubPanel> {};

}  // namespace Game
