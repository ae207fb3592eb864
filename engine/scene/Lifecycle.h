#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {

struct Placement;

/// What happens to objects and components between being made and being freed: their place in the tree, the
/// hooks of switching on and off, copying, and destruction.
class Lifecycle {
public:
    // The tree.
    static SceneObject* MakeObject(std::string name) { return new SceneObject(std::move(name)); }
    static SceneObject* MakeTemplateRoot(std::string name);
    /// Makes `child` the last child of `parent`, or a root of the scene for none. It runs no hooks.
    static void Relink(Transform& child, Transform* parent);
    static bool IsKeptAcrossScenes(const SceneObject& root) { return root.keptAcrossScenes; }
    static bool IsDying(const SceneObject& object) { return object.dying; }

    // Switching on and off.
    /// Brings the activity of the object and its descendants up to date, and runs the hooks that this calls for.
    static void Refresh(SceneObject& top);
    /// Once a scene is built: switches on what it made and runs the hooks that waited.
    static void ActivateScene();
    /// On a component just added to its object.
    static void Attached(Component& component);
    static void SetEnabled(Component& component, bool enable);
    static void RunFirstFrames();

    // Copies.
    /// An unlinked copy of the tree, switched off until it is linked and refreshed.
    static SceneObject& Copy(const SceneObject& original);
    static void Place(SceneObject& copy, const Placement& placement);

    // Destruction.
    static void DestroyNow(SceneMember& doomed);
    /// All the disable hooks come first, then all the destroy hooks, and only then do references read as none.
    static void DestroyTrees(const std::vector<Ref<SceneObject>>& trees);
    /// Frees the memory of an unlinked tree.
    static void Free(SceneObject* root);

    /// Visits the components that the object had when this began, in their order, while `visit` returns true.
    /// Components that leave or join meanwhile neither stop it nor are visited twice.
    template <class Visit>
    static void VisitComponents(const SceneObject& object, const Visit& visit) {
        const auto& components = object.Components();
        if (components.empty()) return;
        const std::uint32_t last = components.back()->Id().Serial;
        std::size_t index = 0;
        while (index < components.size()) {
            Component& component = *components[index];
            const std::uint32_t serial = component.Id().Serial;
            if (serial > last || !visit(component)) return;
            if (index < components.size() && components[index].get() == &component) {
                ++index;
            } else {
                index = FirstAfter(components, serial);
            }
        }
    }

private:
    static std::size_t FirstAfter(const std::vector<std::unique_ptr<Component>>& components, std::uint32_t serial) {
        const auto found =
            std::ranges::upper_bound(components, serial, {}, [](const auto& c) { return c->Id().Serial; });
        return static_cast<std::size_t>(found - components.begin());
    }

    static bool ShouldBeActive(const SceneObject& object);
    static void CollectChanges(SceneObject& object, std::vector<Ref<SceneObject>>& changed);
    static void CollectActive(SceneObject& object, std::vector<Ref<SceneObject>>& active);
    static void DeliverCreate(const std::vector<Ref<SceneObject>>& objects);
    static void DeliverEnable(const std::vector<Ref<SceneObject>>& objects);
    static void DeliverDisable(const std::vector<Ref<SceneObject>>& objects);
    static bool DeliverDestroy(SceneObject& object);
    static void Start(Component& component);
    static void Stop(Component& component);
    static void List(Component& component);
    static void Unlist(Component& component);
    static bool IsHookless(const Component& component) { return &component == component.GetObject().transform; }

    static void AddRoot(SceneObject& root);
    static void Unlink(SceneObject& object);
    static void MarkDying(SceneObject& object);
    static void UntrackTree(SceneObject& object);
    static void DestroyComponent(Component& component);
    static void Enlist(const SceneObject& original, Detail::CopyTable& table);
    static SceneObject* CopyTree(const SceneObject& original);
};

}  // namespace Engine
