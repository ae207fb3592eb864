#include "engine/scene/Runtime.h"

#include <stdexcept>

#include "engine/scene/Lifecycle.h"

namespace Engine {

Runtime& Runtime::Fail() {
    throw std::logic_error("There is no world: the scene runtime needs one");
}

void Runtime::DestroyDue() {
    std::size_t kept = 0;
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        if (!clock.HasReached(clock.gameNow, doomed[index].Due)) {
            if (kept != index) doomed[kept] = std::move(doomed[index]);
            ++kept;
            continue;
        }
        // The hooks may ask for more destruction, which lands at the end of the list and is served in this loop.
        const Ref<SceneMember> member = doomed[index].Member;
        if (SceneMember* target = member.Get()) Lifecycle::DestroyNow(*target);
    }
    doomed.resize(kept);
}

void Runtime::FreeDead() {
    std::vector<SceneObject*> objects;
    std::vector<std::unique_ptr<Component>> components;
    while (!deadObjects.empty() || !deadComponents.empty()) {
        objects.swap(deadObjects);
        components.swap(deadComponents);
        for (SceneObject* object : objects) Lifecycle::Free(object);
        objects.clear();
        components.clear();
    }
}

void Runtime::Clear() {
    // Destroy hooks may make objects of their own; a few rounds serve them too.
    for (int round = 0; round < 4 && !roots.empty(); ++round) {
        Lifecycle::DestroyTrees(std::vector<Ref<SceneObject>>(roots.begin(), roots.end()));
    }
    routines.Clear();
    calls.Clear();
    while (!roots.empty()) {
        SceneObject* root = roots.back();
        roots.pop_back();
        Lifecycle::Free(root);
    }
    for (const auto& [name, entry] : templates) {
        if (SceneObject* root = entry.Root.Get()) Lifecycle::Free(root);
    }
    templates.clear();
    FreeDead();
    for (HookList& list : hooks) list.Clear();
    firstFrames.clear();
    doomed.clear();
}

}  // namespace Engine
