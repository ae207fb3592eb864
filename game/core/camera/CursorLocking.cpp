/*
 * Turns the wish held in `LockCursor` into the window's cursor state. Keys and the static calls
 * change the wish, and the component applies it again each frame. `IsLocked` is read back from the
 * window, so it tells the outcome and not the wish.
 */
#include "game/core/camera/CursorLocking.h"

#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"

namespace Game {

void CursorLocking::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CursorLocking::OnFrame() {
    const InputSystem& input = World::Get<InputSystem>();
    if (input.KeyWentDown(LockKey)) LockCursor = true;
    // Tested second, so unlocking wins when both keys go down in one frame.
    if (input.KeyWentDown(UnlockKey)) LockCursor = false;
    Apply(LockCursor);
}

void CursorLocking::Lock() {
    if (instance) instance->LockCursor = true;
    Apply(true);
}

void CursorLocking::Unlock() {
    if (instance) instance->LockCursor = false;
    Apply(false);
}

void CursorLocking::Apply(bool locked) {
    Window* window = Window::Current();
    if (!window || window->IsOffscreen()) {
        IsLocked = false;
        return;
    }
    if (window->IsCursorLocked() != locked) window->SetCursorLocked(locked);
    window->SetCursorVisible(!locked);
    IsLocked = window->IsCursorLocked();
}

}  // namespace Game
