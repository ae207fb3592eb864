/*
 * Feeds mouse input to the current input preset each frame, provided that it is a CustomInput.
 */
#include "game/camera/demo/TestCustomInput.h"

#include "engine/input/PlatformInput.h"
#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/CustomInput.h"

namespace Game {

void TestCustomInput::OnFrame() {
    InputManager& hub = InputManager::Instance();
    hub.ResetInputArray();
    const Ref<GameInput> preset = hub.GetInputPresetCurrent();
    // The cast gives null for a missing preset as well as for one of another class, so one test
    // covers both.
    auto* custom = dynamic_cast<CustomInput*>(preset.Get());
    if (!custom) return;
    custom->OnZoom(PlatformInput::Axis("Mouse ScrollWheel"));
    if (PlatformInput::MouseButtonWentUp(MouseButton::Left)) custom->OnWaypoint(Vec3(0));
    if (PlatformInput::IsMouseButtonHeld(MouseButton::Left)) custom->OnPan(PlatformInput::MousePosition());
}

}  // namespace Game
