#pragma once

#include <cstdint>

#include "engine/core/EnumNames.h"

namespace Engine {

// clang-format off
/// A key by its place on the keyboard, whatever the layout prints on it.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadEnter, KeypadPlus, KeypadMinus,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, LeftBracket, RightBracket, Semicolon, Apostrophe, Comma, Period, Slash, Backslash, Backquote,
    Back,  ///< Also the system's back button.
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::Back) + 1;

template <>
inline constexpr std::pair<int, int> EnumValueRange<Key>{0, KeyCount - 1};

enum class MouseButton : std::uint8_t { Left, Right, Middle };

inline constexpr int MouseButtonCount = 3;

}  // namespace Engine
