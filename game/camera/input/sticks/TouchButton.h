#pragma once

#include <string>

#include "engine/canvas/PointerEvent.h"
#include "engine/input/Keys.h"
#include "engine/input/VirtualInput.h"
#include "game/Game.h"

namespace Game {

/// An on-screen button that holds a named virtual button while a finger presses it. On a keyboard, `Key` holds it
/// too, so that a desktop plays the same controls. Switched off, it lets go.
class TouchButton final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    std::string ButtonName;
    Engine::Key Key = Engine::Key::None;

    bool IsPressed() const { return fingers > 0 || keyHeld; }

private:
    void OnEnable() override { button.Register(ButtonName); }
    void OnDisable() override;
    void OnFrame() override;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

    void Refresh();

    VirtualButton button;
    int fingers = 0;  ///< Fingers that came down on the button and have not lifted.
    bool keyHeld = false;
};

}  // namespace Game
