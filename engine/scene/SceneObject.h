#pragma once

#include "engine/core/KnownCast.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A named node of the scene that carries components. The world owns it; see `Instantiate` and `Destroy`.
class SceneObject final : public SceneMember {
public:
    /// A new, active root.
    static SceneObject& Create(std::string name);

    /// A new last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = NoRotation);

    /// On an active object the component's `OnCreate` and `OnEnable` run before this returns, except while a scene is
    /// being built.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...), &CopyAs<T>));
    }

    template <std::derived_from<Component> T>
    T& FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// In the order they were added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string_view newTag) { tag = newTag; }
    int Layer() const { return layer; }
    void SetLayer(int newLayer);
    void SetLayerOfTree(int newLayer);

    /// The object's own switch.
    bool IsSwitchedOn() const { return switchedOn; }
    /// Switched on along with all its ancestors, and not part of a template.
    bool IsActive() const { return active; }
    /// Destroyed, and going at the end of the frame: it no longer changes parents.
    bool IsBeingDestroyed() const { return dying; }
    /// Runs the enable or disable hooks of the whole tree before it returns.
    void SetActive(bool on);

    bool IsTemplate() const;

    /// Spares the tree that this object is part of when another scene is loaded.
    void KeepAcrossScenes();

    /// Visits this object and its descendants depth first until `visit` returns true, and says whether it did.
    template <class Visit>
    bool SearchTree(Inactive inactive, const Visit& visit) {
        if (visit(*this)) return true;
        for (Transform* child : transform->Children()) {
            SceneObject& next = child->GetObject();
            if ((next.switchedOn || inactive == Inactive::Include) && next.SearchTree(inactive, visit)) return true;
        }
        return false;
    }

private:
    friend class Lifecycle;
    friend class SceneMember;

    using Copier = std::unique_ptr<Component> (*)(const Component&);

    explicit SceneObject(std::string name);
    /// Copies the components but not the children.
    SceneObject(const SceneObject& original);

    template <class T>
    static std::unique_ptr<Component> CopyAs(const Component& original) {
        return std::make_unique<T>(static_cast<const T&>(original));
    }

    Component& Adopt(std::unique_ptr<Component> component, Copier copier);
    Component& Attach(std::unique_ptr<Component> component, Copier copier);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    std::vector<std::unique_ptr<Component>> components;
    Transform* transform = nullptr;
    bool switchedOn = true;
    bool active = false;
    bool templateRoot = false;
    bool keptAcrossScenes = false;
    bool dying = false;
};

inline Transform& SceneMember::GetTransform() const {
    return *object->transform;
}
inline const std::string& SceneMember::Name() const {
    return object->name;
}
inline bool SceneMember::HasTag(std::string_view tag) const {
    return object->tag == tag;
}

template <class T>
Ref<T> SceneMember::Find() const {
    for (const auto& component : object->components) {
        if (T* match = KnownCast<T>(component.get())) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneMember::FindAll() const {
    std::vector<Ref<T>> matches;
    for (const auto& component : object->components) {
        if (T* match = KnownCast<T>(component.get())) matches.emplace_back(match);
    }
    return matches;
}

template <class T>
Ref<T> SceneMember::FindInParents() const {
    for (const Transform* node = &GetTransform(); node; node = node->Parent().Get()) {
        if (Ref<T> match = node->Find<T>()) return match;
    }
    return nullptr;
}

template <class T>
Ref<T> SceneMember::FindInChildren(Inactive inactive) const {
    Ref<T> match;
    object->SearchTree(inactive, [&](const SceneObject& node) { return bool(match = node.Find<T>()); });
    return match;
}

template <class T>
std::vector<Ref<T>> SceneMember::FindAllInChildren(Inactive inactive) const {
    std::vector<Ref<T>> matches;
    object->SearchTree(inactive, [&](const SceneObject& node) {
        for (const Ref<T>& match : node.FindAll<T>()) matches.push_back(match);
        return false;
    });
    return matches;
}

}  // namespace Engine
