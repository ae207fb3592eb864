#pragma once

#include "engine/input/Keys.h"
#include "game/Game.h"

namespace Game {

/// Locks the mouse cursor to the window on desktops, so that mouse movement turns the view, and frees it again on a
/// key. Without a window nothing is locked.
class CursorLocking final : public Component {
public:
    bool LockCursor = false;  ///< Asked for: applied every frame.
    Key LockKey = Key::Tab;
    Key UnlockKey = Key::Escape;

    /// Whether the cursor is locked now.
    static inline bool IsLocked = false;

    static Ref<CursorLocking> Instance() { return instance; }

    /// Locks and hides the cursor, and keeps it so.
    static void Lock();
    /// Frees and shows the cursor, and keeps it so.
    static void Unlock();

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFrame() override;

    static void Apply(bool locked);

    static inline Ref<CursorLocking> instance;
};

}  // namespace Game
