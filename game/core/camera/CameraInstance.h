#pragma once

#include <string>

#include "game/Game.h"

/// The scene object "GameCamera", under which the camera layer keeps its singletons: the input hub, the touch
/// controls, the tweener and the transparency manager.
namespace Game::CameraInstance {

inline constexpr std::string_view RootName = "GameCamera";

/// The cached root while it exists; else the scene's object of that name; else a new one. The answer is cached.
SceneObject& GetCameraRoot();

/// The first `T` on the root or below it; else a new child of the root of that name, carrying a new `T`.
template <std::derived_from<Component> T>
T& CreateInstance(std::string name) {
    SceneObject& root = GetCameraRoot();
    if (const Ref<T> found = root.FindInChildren<T>()) return *found;
    return root.AddChild(std::move(name)).template Add<T>();
}

}  // namespace Game::CameraInstance
