/*
 * Builds and copies scene objects and passes changes of their state on to the lifecycle and the
 * hooks. Both constructors take in components through `Adopt`, which runs no hooks, while `Attach`
 * also reports the new component to `Lifecycle`. New objects are linked into the scene first and
 * refreshed last.
 */
#include "engine/scene/SceneObject.h"

#include <stdexcept>

#include "engine/scene/Hooks.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Lifecycle.h"

namespace Engine {

namespace {

constexpr unsigned everyHook = ~0u;

void CheckLayer(int layer) {
    if (layer < 0 || layer >= LayerCount) throw std::out_of_range(fmt::format("There is no layer {}", layer));
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    object = this;
    // The transform is adopted first and so stays at the front of the list, where the copy
    // constructor looks for it.
    transform = &static_cast<Transform&>(Adopt(std::make_unique<Transform>(), &CopyAs<Transform>));
    transform->life->Declined = everyHook;
}

SceneObject::SceneObject(const SceneObject& original)
    : SceneMember(original),
      name(original.name),
      tag(original.tag),
      layer(original.layer),
      switchedOn(original.switchedOn) {
    // The base copy still points at the original. Flags missing from the list above, such as
    // `active` and `dying`, start out false.
    object = this;
    // Each component carries the copier of its concrete class, so a copy keeps its full type.
    for (const auto& component : original.components) Adopt(component->copy(*component), component->copy);
    transform = static_cast<Transform*>(components.front().get());
    transform->life->Declined = everyHook;
}

SceneObject& SceneObject::Create(std::string name) {
    SceneObject* root = Lifecycle::MakeObject(std::move(name));
    Lifecycle::Relink(*root->transform, nullptr);
    Lifecycle::Refresh(*root);
    return *root;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 localPosition, Quat localRotation) {
    SceneObject* child = Lifecycle::MakeObject(std::move(childName));
    child->layer = layer;
    // Layer and pose are set before the refresh, so hooks that run there see the final values.
    child->transform->SetLocalPose(localPosition, localRotation);
    Lifecycle::Relink(*child->transform, transform);
    Lifecycle::Refresh(*child);
    return *child;
}

Component& SceneObject::Adopt(std::unique_ptr<Component> component, Copier copier) {
    component->object = this;
    component->copy = copier;
    components.push_back(std::move(component));
    return *components.back();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, Copier copier) {
    // Checked here and not in `Adopt`, which the constructors need for the one transform.
    if (dynamic_cast<Transform*>(component.get())) {
        throw std::logic_error(fmt::format("{} has a transform already; an object has only one", Path()));
    }
    Component& added = Adopt(std::move(component), copier);
    Lifecycle::Attached(added);
    return added;
}

void SceneObject::SetLayer(int newLayer) {
    CheckLayer(newLayer);
    if (newLayer == layer) return;
    layer = newLayer;
    Hooks::SendLayerChanged(*this);
}

void SceneObject::SetLayerOfTree(int newLayer) {
    CheckLayer(newLayer);
    // Takes in switched-off descendants as well, and each object whose layer really changes gets
    // its own notice.
    SearchTree(Inactive::Include, [&](SceneObject& node) {
        node.SetLayer(newLayer);
        return false;
    });
}

void SceneObject::SetActive(bool on) {
    switchedOn = on;
    Lifecycle::Refresh(*this);
}

bool SceneObject::IsTemplate() const {
    // Only the root carries the flag, so the answer holds for any object in the tree.
    return transform->Root().GetObject().templateRoot;
}

void SceneObject::KeepAcrossScenes() {
    transform->Root().GetObject().keptAcrossScenes = true;
}

}  // namespace Engine
