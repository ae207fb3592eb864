#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Signal.h"

namespace Engine {

/// A scene load under way.
class SceneLoad {
public:
    /// While false the load waits with a progress of exactly 0.9.
    bool AllowActivation = true;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

private:
    friend class SceneLoader;

    float progress = 0;
};

/// The scenes of the current world. Names match without case.
namespace Scenes {

/// `build` makes the scene's objects. Their hooks wait until it has returned, so it can wire them in any order.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);

/// Replaces the scene at the end of the frame; the latest request wins. An unknown name is logged as an error.
void Load(std::string_view name);

/// Like `Load`, but not before the end of the next frame, and it can be held back. Null for an unknown name.
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

/// As it was registered; empty before the first load.
const std::string& CurrentName();

/// After the old scene's destroy hooks.
Signal<const std::string&>& Unloaded();

/// After the new scene's create and enable hooks, before its first frame.
Signal<const std::string&>& Loaded();

}  // namespace Scenes
}  // namespace Engine
