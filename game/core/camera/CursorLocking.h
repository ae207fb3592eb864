#pragma once

namespace Game {

/// Whether the mouse cursor is locked to the window, so that mouse movement turns the view. The window offers no
/// cursor lock yet, so nothing sets it and the cursor stays free.
struct CursorLocking {
    static inline bool IsLocked = false;
};

}  // namespace Game
