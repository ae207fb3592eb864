#pragma once

#include "engine/math/Rotation.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What stays as it was when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object's pose and its place in the tree. Every object has exactly one, as its first component.
/// Whatever is not called local is in world space.
class Transform final : public Component {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalPose(Vec3 position, Quat rotation);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const { return Resolved().Rotation; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the scales from the root down, which ignores shear.
    Vec3 Scale() const { return Resolved().Scale; }
    /// From local to world space.
    const Mat4& Matrix() const { return Resolved().Matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }

    /// Points are scaled, turned and moved; directions are only turned.
    Vec3 PointToWorld(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return Inverse(Rotation()) * world; }

    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void Turn(Quat rotation) { SetRotation(rotation * Rotation()); }
    void TurnLocally(Quat rotation) { SetLocalRotation(localRotation * rotation); }
    void TurnAround(Vec3 pivot, Vec3 axis, float degrees);
    /// Looking at one's own position changes nothing.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    Ref<Transform> Parent() const { return links->Parent; }
    Transform& Root();
    /// True for the transform itself too.
    bool IsWithin(const Transform& ancestor) const;
    /// Becomes the parent's last child; none makes it a root. Throws if that would close a loop.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);

    /// The live list: copy it before a loop that re-parents or destroys at once.
    const std::vector<Transform*>& Children() const { return links->Children; }
    int ChildCount() const { return static_cast<int>(Children().size()); }
    /// Throws for an index out of range.
    Transform& Child(int index) const { return *Children().at(index); }
    /// By names joined with '/', active or not.
    Ref<Transform> FindChild(std::string_view path) const;
    /// The first of that name at any depth.
    Ref<Transform> FindDescendant(std::string_view name) const;

    /// The index among the parent's children; 0 for a root.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

private:
    friend class Lifecycle;
    friend class SceneObject;

    struct Links {
        Transform* Parent = nullptr;
        std::vector<Transform*> Children;
    };

    struct WorldPose {
        Mat4 Matrix;
        Quat Rotation;
        Vec3 Scale;
        bool Stale = true;  ///< If set, it is set on all descendants too.
    };

    const WorldPose& Resolved() const {
        if (world->Stale) Resolve();
        return *world;
    }
    void Resolve() const;
    void Invalidate();
    void Link(Transform* parent);
    void AnnounceReparenting();

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1};
    Transient<Links> links;
    mutable Transient<WorldPose> world;
};

}  // namespace Engine
