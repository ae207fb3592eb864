#pragma once

#include <string>
#include <vector>

#include "engine/canvas/PointerEvent.h"
#include "game/Game.h"

namespace Game {

class ButtonHandler;
class JoyPad;
class TouchPad;

/// A fire zone: while a finger holds it, its buttons ("Aim" and "Fire") are held, the look pad stops, and the aim pad
/// shows where the finger is without writing an axis.
class LookControlsSwitcher final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    Ref<Game::TouchPad> TouchPad;            ///< The look pad; by default the first one under the switcher's parent.
    Ref<Game::JoyPad> JoyPad;                ///< The aim pad; by default the one on the switcher's object.
    Ref<Game::ButtonHandler> ButtonHandler;  ///< By default the one on the switcher's object.
    std::vector<std::string> InputButtons{"Aim", "Fire"};

    void ResertLookControlsSwitcher();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override { ResertLookControlsSwitcher(); }

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& /*pointer*/) override { ResertLookControlsSwitcher(); }
};

}  // namespace Game
