#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Keys.h"
#include "engine/math/Vector.h"

namespace Engine {

class InputSystem;

/// What moves a named axis.
enum class AxisSource { Keys, MouseX, MouseY, MouseWheel };

/// A named axis of -1..1 over a pair of keys (and a second pair), or a mouse movement.
struct AxisBinding {
    std::string Name;
    AxisSource Source = AxisSource::Keys;
    Key Negative = Key::None;
    Key Positive = Key::None;
    Key AltNegative = Key::None;
    Key AltPositive = Key::None;
    /// Keys: units a second at which the axis moves towards the pressed end. The mouse: units a pixel (or a notch of
    /// the wheel).
    float Sensitivity = 3;
    float Gravity = 3;  ///< Keys: units a second at which it falls back to 0 once let go.
    bool Snap = true;   ///< Keys: pressing the opposite way starts from 0 instead of sliding through it.
    bool Invert = false;
};

/// A named button over keys or a mouse button.
struct ButtonBinding {
    std::string Name;
    Engine::Key Key = Engine::Key::None;
    Engine::Key AltKey = Engine::Key::None;
    std::optional<MouseButton> Mouse;
};

/// Named axes and buttons over the keyboard and mouse, which the game binds. Several bindings may share a name: an
/// axis reads the one furthest from 0, and a button is held while any of them is. Unknown names read 0 and false.
class InputBindings {
public:
    void Bind(AxisBinding binding);
    void Bind(ButtonBinding binding);
    void Clear();

    /// Smoothed by sensitivity and gravity.
    float Axis(std::string_view name) const;
    /// -1, 0 or 1 for keys; mouse axes are never smoothed.
    float RawAxis(std::string_view name) const;
    bool IsHeld(std::string_view name) const;
    bool WentDown(std::string_view name) const;
    bool WentUp(std::string_view name) const;

    /// Moves the axes and buttons on by a frame of `seconds` of real time.
    void Update(const InputSystem& input, float seconds);

private:
    struct AxisState {
        AxisBinding Binding;
        float Value = 0;
        float Raw = 0;
    };

    struct NamedButton {
        std::string Name;
        std::vector<ButtonBinding> Bindings;
        bool Held = false;
        bool WasHeld = false;
    };

    static float RawValue(const AxisBinding& binding, const InputSystem& input);
    static float Smoothed(const AxisBinding& binding, float value, float raw, float seconds);
    static bool IsHeld(const ButtonBinding& binding, const InputSystem& input);
    const NamedButton* FindButton(std::string_view name) const;

    std::vector<AxisState> axes;
    std::vector<NamedButton> buttons;
};

}  // namespace Engine
