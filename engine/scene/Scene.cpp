/*
 * Provides the operations on the scene as a whole: building templates, copying trees, destroying
 * members and searching. A copy is made, then named, placed or linked, and only then refreshed, so
 * that its hooks meet a finished object. `Destroy` only queues a request that
 * `Runtime::DestroyDue` serves, while `DestroyNow` acts at once. The searches by path and tag go
 * through `SearchScene`, whose visitor ends the walk by returning true.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/core/Text.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// Follows the rest of a path down from `start`, honouring the switches unless inactive objects are included.
SceneObject* FollowPath(SceneObject& start, std::span<const std::string_view> names, Inactive inactive) {
    // With no names left to follow, `start` itself is the result. At each level the first child
    // that fits is taken, and later siblings of the same name are not tried.
    SceneObject* node = &start;
    for (std::string_view name : names) {
        SceneObject* next = nullptr;
        for (Transform* child : node->GetTransform().Children()) {
            SceneObject& candidate = child->GetObject();
            if (candidate.Name() == name && (candidate.IsSwitchedOn() || inactive == Inactive::Include)) {
                next = &candidate;
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return node;
}

// Copying an object keeps the order of its components, so this position finds the counterpart in
// the copy.
std::size_t IndexOf(const Component& component) {
    const auto& components = component.GetObject().Components();
    return static_cast<std::size_t>(std::ranges::find(components, &component, &std::unique_ptr<Component>::get) -
                                    components.begin());
}

}  // namespace

SceneObject& Template(const std::string& name, const std::function<void(SceneObject& root)>& build) {
    auto& templates = Runtime::Get().templates;
    // Map iterators stay valid on insertion, so `build` may ask for other templates without
    // upsetting this entry.
    const auto entry = templates.try_emplace(name).first;
    if (SceneObject* root = entry->second.Root.Get()) {
        if (entry->second.Building) throw std::logic_error(fmt::format("The template {} contains itself", name));
        return *root;
    }
    SceneObject* root = Lifecycle::MakeTemplateRoot(name);
    // Marked as building before `build` runs, so a request for the same name from inside it throws
    // instead of recursing without end.
    entry->second = {root, true};
    try {
        build(*root);
    } catch (...) {
        // The name is forgotten on failure, so the next request builds the template afresh.
        templates.erase(entry);
        Lifecycle::Free(root);
        throw;
    }
    entry->second.Building = false;
    return *root;
}

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
    SceneObject& copy = Lifecycle::Copy(original);
    copy.SetName(copy.Name() + "(Clone)");
    Lifecycle::Place(copy, placement);
    Lifecycle::Refresh(copy);
    return copy;
}

Component& InstantiateOwnerOf(const Component& original, const Placement& placement) {
    SceneObject& copy = Lifecycle::Copy(original.GetObject());
    // Picked before the refresh, since hooks could change the list of components.
    Component& counterpart = *copy.Components()[IndexOf(original)];
    copy.SetName(copy.Name() + "(Clone)");
    Lifecycle::Place(copy, placement);
    Lifecycle::Refresh(copy);
    return counterpart;
}

SceneObject& Embed(SceneObject& parent, const SceneObject& original) {
    SceneObject& copy = Lifecycle::Copy(original);
    Lifecycle::Relink(copy.GetTransform(), &parent.GetTransform());
    Lifecycle::Refresh(copy);
    return copy;
}

void Destroy(const Ref<SceneMember>& doomed, float delay) {
    if (!doomed) return;
    Runtime& runtime = Runtime::Get();
    // A negative delay counts as 0: at game time 12, a delay of -3 is due at 12. The entry holds a
    // reference, so a member destroyed earlier is skipped when its turn comes.
    runtime.doomed.push_back({doomed, runtime.clock.GameNow() + std::max(delay, 0.0f)});
}

void DestroyNow(const Ref<SceneMember>& doomed) {
    if (SceneMember* member = doomed.Get()) Lifecycle::DestroyNow(*member);
}

void SearchScene(Inactive inactive, const std::function<bool(SceneObject&)>& visit) {
    const auto& roots = Runtime::Get().roots;
    // Goes by index and reads the size each time, because `visit` may add roots and make the
    // vector reallocate.
    for (std::size_t index = 0; index < roots.size(); ++index) {
        SceneObject& root = *roots[index];
        // `SearchTree` tests the switches of children only, so the root's own is tested here.
        if ((root.IsSwitchedOn() || inactive == Inactive::Include) && root.SearchTree(inactive, visit)) return;
    }
}

Ref<SceneObject> FindObject(std::string_view path, Inactive inactive) {
    const std::vector<std::string_view> names = Split(path, '/');
    Ref<SceneObject> match;
    SearchScene(inactive, [&](SceneObject& node) {
        // For "Arm/Hand", each visited "Arm" is a possible start and "Hand" is looked up below it.
        // If that fails, the search moves on to the next "Arm".
        if (node.Name() != names.front()) return false;
        match = FollowPath(node, std::span(names).subspan(1), inactive);
        return bool(match);
    });
    return match;
}

Ref<SceneObject> FindTagged(std::string_view tag) {
    Ref<SceneObject> match;
    SearchScene(Inactive::Skip, [&](SceneObject& node) {
        if (node.HasTag(tag)) match = node;
        return bool(match);
    });
    return match;
}

std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag) {
    std::vector<Ref<SceneObject>> matches;
    SearchScene(Inactive::Skip, [&](SceneObject& node) {
        if (node.HasTag(tag)) matches.emplace_back(node);
        // Never true, so the walk covers the whole scene.
        return false;
    });
    return matches;
}

}  // namespace Engine
