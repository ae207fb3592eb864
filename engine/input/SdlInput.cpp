/*
 * Translates SDL events into calls on the world's InputSystem. OnPlatformEvent picks a translator
 * by event type; the translators map scancodes and buttons to the engine's enums and turn
 * positions into pixels with y pointing up. Events that have no counterpart are dropped here.
 * Nothing is stored between events: the input system queues the results until its next frame.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

// The range checks rely on both enums listing these keys in the same consecutive order, so
// reordering Key breaks the mapping without a compile error.
Key KeyAt(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Key(int(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, while Key puts Digit0 before Digit1, so only 1 to 9 map by offset and 0
    // has its own case below. SDL_SCANCODE_3 is 2 past SDL_SCANCODE_1 and gives Digit3. The keypad
    // is split the same way.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return Key(int(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return Key(int(Key::Keypad1) + (code - SDL_SCANCODE_KP_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return Key(int(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_KP_0: return Key::Keypad0;
        case SDL_SCANCODE_KP_ENTER: return Key::KeypadEnter;
        case SDL_SCANCODE_KP_PLUS: return Key::KeypadPlus;
        case SDL_SCANCODE_KP_MINUS: return Key::KeypadMinus;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN: return Key::Return;
        case SDL_SCANCODE_ESCAPE: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_INSERT: return Key::Insert;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_PAGEUP: return Key::PageUp;
        case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftControl;
        case SDL_SCANCODE_RCTRL: return Key::RightControl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_MINUS: return Key::Minus;
        case SDL_SCANCODE_EQUALS: return Key::Equals;
        case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
        case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
        case SDL_SCANCODE_APOSTROPHE: return Key::Apostrophe;
        case SDL_SCANCODE_COMMA: return Key::Comma;
        case SDL_SCANCODE_PERIOD: return Key::Period;
        case SDL_SCANCODE_SLASH: return Key::Slash;
        case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
        case SDL_SCANCODE_GRAVE: return Key::Backquote;
        case SDL_SCANCODE_AC_BACK: return Key::Back;
        // TranslateKey drops None, so a key without a counterpart never reaches the input system.
        default: return Key::None;
    }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        // Extra buttons, such as the side buttons of a mouse, have no counterpart and are ignored.
        default: return std::nullopt;
    }
}

/// The window an event belongs to, or the one that has the focus.
SDL_Window* WindowOf(Uint32 windowId) {
    // The id may match no window; the fallbacks then try keyboard focus before mouse focus, and
    // the result is null when neither exists.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) return window;
    if (SDL_Window* window = SDL_GetKeyboardFocus()) return window;
    return SDL_GetMouseFocus();
}

/// Window coordinates, from the top left in the desktop's units, as pixels from the bottom left.
std::optional<Vec2> PixelsOf(Uint32 windowId, float x, float y) {
    SDL_Window* window = WindowOf(windowId);
    if (!window) return std::nullopt;
    int width = 0, height = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowSize(window, &width, &height);
    SDL_GetWindowSizeInPixels(window, &pixelWidth, &pixelHeight);
    // Keeps the divisions below from dividing by 0.
    if (width <= 0 || height <= 0) return std::nullopt;
    // The two sizes differ on a high-density display. With a window of 800x600 units and 1600x1200
    // pixels both scales are 2, so (100, 50) becomes (200, 1100).
    const float scaleX = float(pixelWidth) / float(width), scaleY = float(pixelHeight) / float(height);
    return Vec2(x * scaleX, float(pixelHeight) - y * scaleY);
}

/// Touch coordinates run from 0 to 1 across the window, from the top left.
std::optional<Vec2> PixelsOfFinger(const SDL_TouchFingerEvent& finger) {
    SDL_Window* window = WindowOf(finger.windowID);
    if (!window) return std::nullopt;
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window, &width, &height);
    // The fractions scale straight by the pixel size, with no unit conversion: (0.25, 0.1) in
    // 1600x1200 pixels gives (400, 1080).
    return Vec2(finger.x * float(width), (1 - finger.y) * float(height));
}

/// One number for a finger of a touch device, which is unique among those down at once.
std::int64_t FingerOf(const SDL_TouchFingerEvent& finger) {
    // The device id goes into the upper half so that equal finger ids on two devices differ:
    // device 2 with finger 5 gives 0x200000005. The shift is done unsigned, which keeps it well
    // defined for a negative device id.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(finger.touchId) << 32) ^
                                     static_cast<std::uint64_t>(finger.fingerId));
}

void TranslateKey(InputSystem& input, const SDL_KeyboardEvent& key) {
    // Auto-repeat sends further key-down events while a key stays held; only the real change
    // counts.
    if (key.repeat) return;
    if (const Key code = KeyAt(key.keysym.scancode); code != Key::None) {
        input.KeyChanged(code, key.type == SDL_KEYDOWN);
    }
}

void TranslateFinger(InputSystem& input, const SDL_TouchFingerEvent& finger) {
    // SDL marks touches it made from the mouse with this id. Passing them on would add a second
    // finger beside the one that InputSystem makes from the left button.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    const std::optional<Vec2> position = PixelsOfFinger(finger);
    if (!position) return;
    switch (finger.type) {
        case SDL_FINGERDOWN: input.FingerDown(FingerOf(finger), *position); break;
        case SDL_FINGERMOTION: input.FingerMoved(FingerOf(finger), *position); break;
        case SDL_FINGERUP: input.FingerUp(FingerOf(finger), *position); break;
        default: break;
    }
}

void TranslateMouseButton(InputSystem& input, const SDL_MouseButtonEvent& click) {
    if (click.which == SDL_TOUCH_MOUSEID) return;
    // The move must come first: InputSystem puts the mouse's finger down at the last position it
    // was given. If no position can be found, the button change still goes through with the
    // earlier one.
    if (const auto position = PixelsOf(click.windowID, float(click.x), float(click.y))) input.MouseMovedTo(*position);
    if (const auto button = ButtonOf(click.button))
        input.MouseButtonChanged(*button, click.type == SDL_MOUSEBUTTONDOWN);
}

}  // namespace

void SdlInput::OnPlatformEvent(const SDL_Event& event) {
    InputSystem& input = World::Get<InputSystem>();
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: TranslateKey(input, event.key); break;
        case SDL_MOUSEMOTION:
            // Motion made from a touch would otherwise drag the mouse pointer along with the
            // finger.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            if (const auto position = PixelsOf(event.motion.windowID, float(event.motion.x), float(event.motion.y))) {
                input.MouseMovedTo(*position);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: TranslateMouseButton(input, event.button); break;
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // A flipped wheel reports the opposite sign, so it is turned back to keep positive
            // meaning away from the user. The precise value keeps the fractions of a notch that
            // smooth wheels and touchpads send.
            input.MouseWheelTurned(event.wheel.preciseY *
                                   (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: TranslateFinger(input, event.tfinger); break;
        default: break;
    }
}

}  // namespace Engine
