#pragma once

#include <string>

#include "engine/canvas/Selectable.h"
#include "engine/input/Keys.h"
#include "engine/input/VirtualInput.h"
#include "game/Game.h"

namespace Game {

/// An on-screen button that holds a named virtual button while a finger presses it, and shows it pressed. On a
/// keyboard, `Key` holds it too, so that a desktop plays the same controls. Switched off, it lets go.
class TouchButton final : public Selectable {
public:
    std::string ButtonName;
    Engine::Key Key = Engine::Key::None;

    /// A finger or the key holds the virtual button.
    bool IsHolding() const { return IsPressed() || keyHeld; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnPointerDown(PointerEvent& pointer) override;
    void OnPointerUp(PointerEvent& pointer) override;

    void Refresh();

    VirtualButton button;
    bool keyHeld = false;
};

}  // namespace Game
