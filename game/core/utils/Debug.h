#pragma once

#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/Game.h"

/// Scene-object helpers that forgive a missing object: each one ignores it.
namespace Game::Debug {

void SetActive(const Ref<SceneObject>& object, bool on);
/// False for a missing object.
bool IsActive(const Ref<SceneObject>& object);
/// Children first, depth first, then the object itself.
void SetActiveRecursively(const Ref<SceneObject>& object, bool on);

/// Switches every mesh renderer (skinned ones included) of the object and its descendants.
void SetVisible(const Ref<SceneObject>& object, bool visible, bool includeInactive);
/// Switches every collider of the object and its active descendants.
void EnableCollider(const Ref<SceneObject>& object, bool enable);

/// At the end of the frame. There are no editor assets to spare, so the flag changes nothing.
void Destroy(const Ref<SceneObject>& object, bool allowDestroyingAssets = false);

/// The mean of its mesh renderers' bound centres; else the centre of its first skinned renderer; else its position.
Vec3 GetCentroid(const SceneObject& object);

/// Logs "Assert! " and the text as an error when the condition fails.
void Assert(bool condition, std::string_view text);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Engine::Log::Info(format, std::forward<Args>(args)...);
}

/// There is no console to clear.
inline void ClearLog() {}

}  // namespace Game::Debug
