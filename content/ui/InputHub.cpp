/*
 * Puts the third-person input reader and the manager that selects its preset together on one new
 * child object.
 */
#include "content/ui/InputHub.h"

#include "game/camera/input/InputManager.h"
#include "game/camera/input/presets/ThirdPersonInput.h"

namespace Content::Interface {

void AddInputHub(SceneObject& cameraRoot) {
    SceneObject& hub = cameraRoot.AddChild("CameraInput");
    hub.Add<ThirdPersonInput>();
    hub.Add<InputManager>().InputPreset = InputPreset::ThirdPerson;
}

}  // namespace Content::Interface
