/*
 * Keeps the root in a file-local reference tested on each call, so a lost root is found or made
 * anew.
 */
#include "game/core/camera/CameraInstance.h"

namespace Game::CameraInstance {

namespace {
Ref<SceneObject> cameraRoot;
}

SceneObject& GetCameraRoot() {
    if (!cameraRoot) cameraRoot = FindObject(RootName);
    if (!cameraRoot) cameraRoot = SceneObject::Create(std::string(RootName));
    return *cameraRoot;
}

}  // namespace Game::CameraInstance
