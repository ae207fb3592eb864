#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/math/Shapes.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class RigidBody;

struct RaycastHit {
    Ref<Engine::Collider> Collider;  ///< Its object is the one that was hit.
    Ref<RigidBody> Body;             ///< None for a static collider.
    Vec3 Point;
    Vec3 Normal;
    /// Metres from the origin along the direction; for a sphere cast, how far its centre travelled.
    float Distance = 0;
};

/// Queries and settings of the current world's physics. Queries see the poses as they are now, also those written
/// since the latest step, include triggers, and skip any collider that they start inside. A zero direction or
/// length hits nothing.
namespace Physics {

inline constexpr float NoLimit = 1e4f;  ///< Metres; the longest cast.

Vec3 Gravity();
void SetGravity(Vec3 metresPerSecondSquared);

/// Whether colliders on these two layers touch, trigger each other and carry wheels. All pairs do at first.
bool LayersCollide(int a, int b);
void SetLayersCollide(int a, int b, bool collide);
/// The layers that collide with `layer`.
LayerMask CollisionMask(int layer);

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = NoLimit,
                                  LayerMask mask = LayerMask::All());
inline std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = NoLimit,
                                         LayerMask mask = LayerMask::All()) {
    return Raycast(ray.Origin, ray.Direction, maxDistance, mask);
}
/// From one point to the other.
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = LayerMask::All());
/// One hit for each collider, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = NoLimit,
                                   LayerMask mask = LayerMask::All());
/// Fills the buffer with the nearest hits, one for each collider, and returns how many it wrote.
int RaycastInto(std::span<RaycastHit> buffer, Vec3 origin, Vec3 direction, float maxDistance = NoLimit,
                LayerMask mask = LayerMask::All());

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance = NoLimit,
                                     LayerMask mask = LayerMask::All());
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance = NoLimit,
                                      LayerMask mask = LayerMask::All());

/// Colliders that touch or overlap the shape, each once, in no particular order.
std::vector<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = LayerMask::All());
int OverlapSphereInto(std::span<Ref<Collider>> buffer, Vec3 centre, float radius, LayerMask mask = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 halfSize, Quat rotation = NoRotation,
                                      LayerMask mask = LayerMask::All());

}  // namespace Physics

}  // namespace Engine
