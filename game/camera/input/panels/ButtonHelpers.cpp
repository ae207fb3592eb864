/*
 * Polls a virtual button each frame and clicks the object's CanvasButton, looked up on first need.
 */
#include "game/camera/input/panels/ButtonHelpers.h"

#include "engine/canvas/CanvasButton.h"

namespace Game {

void InputButton::OnFrame() {
    if (!VirtualInput::WentDown(InputButtonName)) return;
    if (!button) button = Find<CanvasButton>();
    if (button) button->Click();
}

}  // namespace Game
