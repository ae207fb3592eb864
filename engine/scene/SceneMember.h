#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// Whether a search enters objects that are switched off.
enum class Inactive { Skip, Include };

/// What scene objects and their components have in common: either one answers for the object.
/// Searches find a class, a base class or an interface, begin with the object itself, and give none for no match.
class SceneMember : public Tracked {
public:
    SceneObject& GetObject() const { return *object; }
    Transform& GetTransform() const;

    const std::string& Name() const;
    bool HasTag(std::string_view tag) const;

    /// The names from the root down, joined by '/'.
    std::string Path() const;

    template <class T>
    Ref<T> Find() const;
    template <class T>
    std::vector<Ref<T>> FindAll() const;

    template <class T>
    Ref<T> FindInParents() const;

    /// Depth first. Only a child's own switch counts, so this also works in a template and below a switched-off object.
    template <class T>
    Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const;

private:
    friend class Component;
    friend class SceneObject;

    SceneMember() = default;
    SceneMember(const SceneMember&) = default;

    SceneObject* object = nullptr;
};

void LogFailure(const SceneMember& culprit, const std::exception& failure);

/// Runs game code on behalf of `culprit`. An exception is logged with its path and ends only this call.
template <class Call>
void Guarded(const SceneMember& culprit, Call&& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        LogFailure(culprit, failure);
    }
}

}  // namespace Engine
