/*
 * Switches objects, renderers and colliders on or off through a hierarchy, and finds an object's
 * visual centre. The helpers that take a reference test it first, while GetCentroid needs an
 * object that exists.
 */
#include "game/core/utils/Debug.h"

#include "engine/physics/Collider.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Debug {

void SetActive(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

bool IsActive(const Ref<SceneObject>& object) {
    return object && object->IsActive();
}

void SetActiveRecursively(const Ref<SceneObject>& object, bool on) {
    if (!object) return;
    // The loop walks its own list, so a child added while objects are being switched does not
    // disturb it.
    const std::vector<Transform*> children = object->GetTransform().Children();
    for (Transform* child : children) SetActiveRecursively(child->GetObject(), on);
    object->SetActive(on);
}

void SetVisible(const Ref<SceneObject>& object, bool visible, bool includeInactive) {
    if (!object) return;
    const Inactive inactive = includeInactive ? Inactive::Include : Inactive::Skip;
    for (const Ref<MeshRenderer>& renderer : object->FindAllInChildren<MeshRenderer>(inactive)) {
        renderer->SetEnabled(visible);
    }
}

void EnableCollider(const Ref<SceneObject>& object, bool enable) {
    if (!object) return;
    for (const Ref<Collider>& collider : object->FindAllInChildren<Collider>()) collider->SetEnabled(enable);
}

void Destroy(const Ref<SceneObject>& object, bool /*allowDestroyingAssets*/) {
    // The qualifier matters: an unqualified call would find this very function first.
    if (object) Engine::Destroy(object);
}

// Skinned renderers stay out of the mean and serve only as a fallback: with plain renderers
// centred at x = 0 and x = 4 the answer has x = 2, wherever a skinned one stands.
Vec3 GetCentroid(const SceneObject& object) {
    Vec3 sum(0);
    int count = 0;
    Ref<SkinnedMeshRenderer> firstSkinned;
    for (const Ref<MeshRenderer>& renderer : object.FindAllInChildren<MeshRenderer>()) {
        // The search for MeshRenderer also returns skinned renderers, so they are sorted out by
        // type here.
        if (const Ref<SkinnedMeshRenderer> skinned = renderer.As<SkinnedMeshRenderer>()) {
            if (!firstSkinned) firstSkinned = skinned;
            continue;
        }
        sum += renderer->WorldBounds().Center();
        ++count;
    }
    // The test also keeps the division from running with a count of 0.
    if (count > 0) return sum / static_cast<float>(count);
    if (firstSkinned) return firstSkinned->WorldBounds().Center();
    return object.GetTransform().Position();
}

void Assert(bool condition, std::string_view text) {
    if (!condition) Engine::Log::Error("Assert! {}", text);
}

}  // namespace Game::Debug
