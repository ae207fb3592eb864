/*
 * Keeps the list of scenes that can be built and swaps one in at the end of a frame. `Load` and
 * `LoadInBackground` only note the request, each replacing the one before, and `EndOfFrame`
 * carries it out through `Replace`. The swap thus never happens in the middle of the code that
 * asked for it.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// Held back, a background load reports this progress and no other.
static constexpr float PreparedProgress = 0.9f;

void SceneLoader::Register(std::string name, std::function<void()> build) {
    if (const auto existing = Find(name)) {
        // Replaced in place, so an index held in `requested` still points at the same name. Names
        // that differ only in case count as one scene.
        scenes[*existing] = {std::move(name), std::move(build)};
    } else {
        scenes.push_back({std::move(name), std::move(build)});
    }
}

void SceneLoader::Load(std::string_view name) {
    const auto found = Find(name);
    if (!found) {
        Log::Error("There is no scene named \"{}\" to load", name);
        return;
    }
    requested = found;
    background.reset();
}

std::shared_ptr<SceneLoad> SceneLoader::LoadInBackground(std::string_view name) {
    const auto found = Find(name);
    if (!found) return nullptr;
    requested = found;
    background = std::make_shared<SceneLoad>();
    // Outside a frame, the frame whose end a plain load would wait for is the coming one.
    requestedIn = Time::FrameCount() + (Runtime::Get().inFrame ? 0 : 1);
    return background;
}

void SceneLoader::EndOfFrame(int frame) {
    if (!requested) return;
    if (background) {
        background->progress = PreparedProgress;
        // With `requestedIn` at 10, the end of frame 10 only reports progress, and the end of
        // frame 11 is the first that can carry out the load.
        if (frame <= requestedIn || !background->AllowActivation) return;
    }
    const std::shared_ptr<SceneLoad> load = std::move(background);
    // Both fields are emptied before the swap, so a load requested by a hook or by the build
    // itself is kept for a later frame.
    const std::size_t scene = *std::exchange(requested, std::nullopt);
    Replace(scenes[scene]);
    if (load) load->progress = 1;
}

std::optional<std::size_t> SceneLoader::Find(std::string_view name) const {
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        if (EqualIgnoringCase(scenes[index].Name, name)) return index;
    }
    return std::nullopt;
}

/// The scene is a copy, since its build may register more scenes.
void SceneLoader::Replace(Scene scene) {
    Runtime& runtime = Runtime::Get();
    std::vector<Ref<SceneObject>> old;
    for (SceneObject* root : runtime.roots) {
        if (!Lifecycle::IsKeptAcrossScenes(*root)) old.emplace_back(root);
    }
    Lifecycle::DestroyTrees(old);
    // Before the first load there is no current scene, and so nothing to announce.
    if (!current.empty()) Announce(Unloaded, current);

    current = scene.Name;
    runtime.clock.sceneStart = runtime.clock.gameNow;
    runtime.building = true;
    try {
        scene.Build();
    } catch (const std::exception& failure) {
        // A failed build does not stop the load: whatever was built so far is activated and
        // announced.
        Log::Error("The scene {} failed to build: {}", scene.Name, failure.what());
    }
    runtime.building = false;
    Lifecycle::ActivateScene();
    Announce(Loaded, current);
}

void SceneLoader::Announce(const Signal<const std::string&>& notice, const std::string& name) {
    try {
        notice.Raise(name);
    } catch (const std::exception& failure) {
        Log::Error("A handler of the notice about scene {} failed: {}", name, failure.what());
    }
}

}  // namespace Engine
