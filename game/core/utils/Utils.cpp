/*
 * Walks two transform trees together, parent before children, and overwrites local pose and scale
 * on the subject wherever a counterpart is found.
 */
#include "game/core/utils/Utils.h"

namespace Game::Utils {

namespace {

Ref<Transform> Counterpart(const Transform& subject, int index, const std::string& name) {
    // Siblings may share a name, so the index decides first; the search below takes the first
    // child of that name.
    if (index < subject.ChildCount() && subject.Child(index).Name() == name) return subject.Child(index);
    for (Transform* child : subject.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

}  // namespace

void CopyTransforms(const Transform& reference, Transform& subject) {
    subject.SetLocalPose(reference.LocalPosition(), reference.LocalRotation());
    subject.SetLocalScale(reference.LocalScale());
    for (int i = 0; i < reference.ChildCount(); ++i) {
        const Transform& child = reference.Child(i);
        if (const Ref<Transform> match = Counterpart(subject, i, child.Name())) CopyTransforms(child, *match);
    }
}

}  // namespace Game::Utils
