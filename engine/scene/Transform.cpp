/*
 * Keeps each object's local pose as the source of truth and works out the world pose when it is
 * read. Setters store local values, converting world ones through the parent first, and
 * `Invalidate` then marks the subtree stale. A read of a stale pose goes through `Resolve`, which
 * climbs to the nearest ancestor that is up to date. Changing the parent swaps the links between
 * reading the old world pose and writing the new local one.
 */
#include "engine/scene/Transform.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

// Scaling the columns of the rotation makes points scale first, then turn, then move. Unturned,
// with scale 2 and position x = 5, local x = 1 lands at 7.
Mat4 ComposePose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    matrix[0] *= scale.x;
    matrix[1] *= scale.y;
    matrix[2] *= scale.z;
    matrix[3] = Vec4(position, 1);
    return matrix;
}

/// A parent scaled to nothing along an axis leaves that axis of the child as it was.
Vec3 ScaleUnder(Vec3 world, Vec3 parent, Vec3 previous) {
    Vec3 local;
    for (int axis = 0; axis < 3; ++axis) local[axis] = parent[axis] != 0 ? world[axis] / parent[axis] : previous[axis];
    return local;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale = scale;
    Invalidate();
}

void Transform::SetLocalPose(Vec3 position, Quat rotation) {
    localPosition = position;
    localRotation = rotation;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(links->Parent ? links->Parent->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(links->Parent ? Inverse(links->Parent->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    if (const Transform* parent = links->Parent) {
        SetLocalPose(parent->PointToLocal(position), Inverse(parent->Rotation()) * rotation);
    } else {
        SetLocalPose(position, rotation);
    }
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    return glm::inverse(Matrix()) * Vec4(world, 1);
}

void Transform::TurnAround(Vec3 pivot, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Position and rotation get the same turn, so the object keeps the same side towards the
    // pivot. Half a turn about the Y axis through x = 1 takes an object from x = 3 to x = -1.
    SetPose(pivot + turn * (Position() - pivot), turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    // Points this close give no usable direction.
    if (Length(direction) <= NegligibleLength) return;
    SetRotation(LookRotation(direction, up));
}

Transform& Transform::Root() {
    Transform* node = this;
    while (node->links->Parent) node = node->links->Parent;
    return *node;
}

bool Transform::IsWithin(const Transform& ancestor) const {
    for (const Transform* node = this; node; node = node->links->Parent) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Ref<Transform> parentRef, Keep keep) {
    Transform* parent = parentRef.Get();
    // `IsWithin` counts the transform itself, so this also refuses an object as its own parent. It
    // runs before anything has changed.
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument(fmt::format("{} cannot go under {}, which lies within it", Path(), parent->Path()));
    }
    if (Lifecycle::IsDying(GetObject()) || (parent && Lifecycle::IsDying(parent->GetObject()))) {
        Log::Error("{}: an object that is being destroyed neither moves to another parent nor takes new children",
                   Path());
        return;
    }
    // Read before the links change: a stale pose resolved afterwards would be built on the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = Scale();
    Lifecycle::Relink(*this, parent);
    if (keep == Keep::WorldPose) {
        localPosition = parent ? parent->PointToLocal(position) : position;
        localRotation = parent ? Inverse(parent->Rotation()) * rotation : rotation;
        // The old local scale goes in for axes on which the parent's scale is 0. Otherwise a world
        // scale of 6 under a parent of 3 becomes 2.
        localScale = parent ? ScaleUnder(scale, parent->Scale(), localScale) : scale;
    }
    // Needed for `Keep::LocalPose` too, since the same local values now give another world pose.
    Invalidate();
    AnnounceReparenting();
    Lifecycle::Refresh(GetObject());
}

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const Transform* node = this;
    for (std::string_view name : Split(path, '/')) {
        const auto& children = node->links->Children;
        // The first child of that name is taken for good. If two children are called "Arm" and
        // only the second holds "Hand", "Arm/Hand" finds nothing.
        const auto found =
            std::ranges::find_if(children, [&](const Transform* child) { return child->Name() == name; });
        if (found == children.end()) return nullptr;
        node = *found;
    }
    // A path that yields no names never leaves this transform, which is not its own child.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    // A child's whole subtree is searched before its next sibling, so a deep match under an
    // earlier child wins over a direct child further on.
    for (Transform* child : links->Children) {
        if (child->Name() == name) return child;
        if (Ref<Transform> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const {
    if (!links->Parent) return 0;
    const auto& siblings = links->Parent->links->Children;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

/// An index out of range goes to the nearest end.
void Transform::SetSiblingIndex(int index) {
    if (!links->Parent) return;
    auto& siblings = links->Parent->links->Children;
    std::erase(siblings, this);
    // The index counts the siblings without this one. In A, B, C, moving A to 1 gives B, A, C, and
    // any index from 2 up gives B, C, A.
    const auto at = static_cast<std::ptrdiff_t>(Clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + at, this);
}

void Transform::Resolve() const {
    const Mat4 local = ComposePose(localPosition, localRotation, localScale);
    if (const Transform* parent = links->Parent) {
        // Resolves stale ancestors first. Under an unturned parent at x = 10 with scale 2, local x
        // = 3 becomes 16.
        const WorldPose& above = parent->Resolved();
        world->Matrix = above.Matrix * local;
        world->Rotation = above.Rotation * localRotation;
        world->Scale = above.Scale * localScale;
    } else {
        world->Matrix = local;
        world->Rotation = localRotation;
        world->Scale = localScale;
    }
    world->Stale = false;
}

/// A stale pose has only stale poses below it, so the walk stops at one.
void Transform::Invalidate() {
    // Setters called in a row without a read in between therefore send the moved hooks once.
    if (world->Stale) return;
    // Set before the hook is sent, so that a pose read from the hook is the new one and not the
    // cached one.
    world->Stale = true;
    Hooks::SendMoved(GetObject());
    const auto& children = links->Children;
    for (std::size_t index = 0; index < children.size(); ++index) children[index]->Invalidate();
}

void Transform::Link(Transform* parent) {
    // Needs a parent, and a transform that is in no list of children yet: a former parent's list
    // is not touched.
    links->Parent = parent;
    parent->links->Children.push_back(this);
}

void Transform::AnnounceReparenting() {
    Hooks::SendReparented(GetObject());
    const auto& children = links->Children;
    for (std::size_t index = 0; index < children.size(); ++index) children[index]->AnnounceReparenting();
}

}  // namespace Engine
