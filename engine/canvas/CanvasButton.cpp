#include "engine/canvas/CanvasButton.h"

#include "engine/input/PlatformInput.h"

namespace Engine {

void CanvasButton::Click() {
    if (IsInteractable()) Clicked.Raise();
}

void CanvasButton::OnFrame() {
    Selectable::OnFrame();
    if (Shortcut != Key::None && PlatformInput::KeyWentDown(Shortcut)) Click();
}

void CanvasButton::OnPointerClick(PointerEvent& pointer) {
    // Only a finger that pressed it while it could be used, and was not let go of since.
    if (IsHeldBy(pointer)) Click();
}

}  // namespace Engine
