#pragma once

#include "content/Content.h"

namespace Content::Interface {

/// The input hub on "CameraInput" under the camera root, with the game's preset, the only one that reads the
/// on-screen controls.
void AddInputHub(SceneObject& cameraRoot);

}  // namespace Content::Interface
