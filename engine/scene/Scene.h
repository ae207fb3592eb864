#pragma once

// The header for anyone who writes a component: objects, references, events, routines, time and maths, and the
// operations on the scene as a whole.

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Time.h"

namespace Engine {

/// The dormant tree of this name, which `build` fills in the first time it is asked for. Its components can be read,
/// but get no hooks, and no search of the scene finds them. It lasts as long as the world.
SceneObject& Template(const std::string& name, const std::function<void(SceneObject& root)>& build);

/// Where a copy starts. The pose is in world space; what is left out stays as the original's local value.
struct Placement {
    Ref<Transform> Parent;
    std::optional<Vec3> Position;
    std::optional<Quat> Rotation;
};

/// Copies a tree, re-points the references inside it and appends "(Clone)" to its name. The copy is placed before its
/// hooks run.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

/// Copies the component's whole object and returns the component's counterpart.
Component& InstantiateOwnerOf(const Component& original, const Placement& placement);

template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
    return static_cast<T&>(InstantiateOwnerOf(original, placement));
}

/// Copies a template into a tree that is being built, under the template's own name.
SceneObject& Embed(SceneObject& parent, const SceneObject& original);

/// Destroys an object with its descendants, or one component, at the end of the frame in which `delay` seconds of
/// game time have passed. None is ignored.
void Destroy(const Ref<SceneMember>& doomed, float delay = 0);

/// References read as none at once. The memory lasts to the end of the frame, so a hook may destroy its own object.
void DestroyNow(const Ref<SceneMember>& doomed);

/// Visits the objects of the scene, oldest root first, until `visit` returns true.
void SearchScene(Inactive inactive, const std::function<bool(SceneObject&)>& visit);

template <class T>
Ref<T> FindInScene(Inactive inactive = Inactive::Skip) {
    Ref<T> match;
    SearchScene(inactive, [&](const SceneObject& node) { return bool(match = node.Find<T>()); });
    return match;
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> matches;
    SearchScene(inactive, [&](const SceneObject& node) {
        for (const Ref<T>& match : node.FindAll<T>()) matches.push_back(match);
        return false;
    });
    return matches;
}

/// The first object with this name, or at the end of this run of names joined by '/', starting at any depth.
Ref<SceneObject> FindObject(std::string_view path, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindTagged(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllTagged(std::string_view tag);

}  // namespace Engine
