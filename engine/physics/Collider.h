#pragma once

#include "engine/math/Shapes.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/scene/Scene.h"

namespace Engine {

class RigidBody;
struct ColliderRecord;

/// A shape that takes part in physics. It joins the rigid body on its object or its nearest ancestor; without one it
/// is static, still gets contact hooks, and follows its transform when code moves it. A trigger makes no contacts but
/// reports what overlaps it.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);

    const PhysicMaterial& Material() const { return material; }
    void SetMaterial(const PhysicMaterial& newMaterial);

    /// The body this collider is part of, or none while it is static or not running.
    Ref<RigidBody> AttachedBody() const;

    /// World space, from the latest step or pose written since.
    Bounds WorldBounds() const;

    /// The point of the collider nearest to `point`, which is `point` itself when inside.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    ~Collider() override;

    /// Tells physics that the shape's size or centre changed.
    void Reshape();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    PhysicMaterial material;
    bool trigger = false;
    Transient<ColliderRecord*> record;
};

/// Which local axis a capsule's length lies along.
enum class CapsuleAxis { X, Y, Z };

class BoxCollider final : public Collider {
public:
    Vec3 Center() const { return center; }
    Vec3 Size() const { return size; }
    void SetCenter(Vec3 local);
    void SetSize(Vec3 metres);

private:
    Vec3 center;   ///< Local space of the object.
    Vec3 size{1};  ///< Full edge lengths in local space, before the object's scale.
};

class SphereCollider final : public Collider {
public:
    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    void SetCenter(Vec3 local);
    void SetRadius(float metres);

private:
    Vec3 center;          ///< Local space of the object.
    float radius = 0.5f;  ///< Before the object's largest scale.
};

class CapsuleCollider final : public Collider {
public:
    Vec3 Center() const { return center; }
    float Radius() const { return radius; }
    /// The whole length, both caps included; never less than the diameter.
    float Height() const { return height; }
    CapsuleAxis Direction() const { return direction; }
    void SetCenter(Vec3 local);
    void SetRadius(float metres);
    void SetHeight(float metres);
    void SetDirection(CapsuleAxis axis);

private:
    Vec3 center;  ///< Local space of the object.
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
};

}  // namespace Engine
