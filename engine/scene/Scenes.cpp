/*
 * Forwards each call to the scene loader in the runtime of the world that is current at that
 * moment and keeps no state here, so handlers added through the two signals belong to that loader.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Runtime.h"

namespace Engine::Scenes {

void Register(std::string name, std::function<void()> build) {
    Runtime::Get().scenes.Register(std::move(name), std::move(build));
}

bool Exists(std::string_view name) {
    return Runtime::Get().scenes.Exists(name);
}
void Load(std::string_view name) {
    Runtime::Get().scenes.Load(name);
}
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    return Runtime::Get().scenes.LoadInBackground(name);
}
const std::string& CurrentName() {
    return Runtime::Get().scenes.CurrentName();
}
Signal<const std::string&>& Unloaded() {
    return Runtime::Get().scenes.Unloaded;
}
Signal<const std::string&>& Loaded() {
    return Runtime::Get().scenes.Loaded;
}

}  // namespace Engine::Scenes
