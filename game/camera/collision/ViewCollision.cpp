/*
 * Works out how far behind its pivot the camera may stand, and how much of the way from head to
 * look point is clear. Each `Process` casts rays or a sphere backwards and hands the hits to
 * `Walk`, which classifies them, shortens the distance for obstacles and passes see-through
 * objects to the `TransparencyManager`. `TargetCollision` shares the classification but has its
 * own loop and fades nothing. Tags, radii and tolerances are read from the config on every call,
 * so no call depends on values kept from an earlier one.
 */
#include "game/camera/collision/ViewCollision.h"

#include "engine/physics/Collider.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/IgnoreCollision.h"
#include "game/camera/collision/TransparencyManager.h"
#include "game/camera/config/Config.h"
#include "game/camera/modes/CameraMode.h"

namespace Game {

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    // An empty list means every camera mode. With a list, a missing manager or current mode gives
    // false, so the object is then not ignored on this ground.
    if (NeededCameraMods.empty()) return true;
    const Ref<CameraManager> manager = CameraManager::Instance();
    const Ref<Character::Modes::CameraMode> current = manager ? manager->GetCurrentCameraMode() : nullptr;
    return current && std::ranges::find(NeededCameraMods, current->Type()) != NeededCameraMods.end();
}

namespace ViewCollision {

CollisionClass GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                 std::string_view transparentTag) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const Ref<IgnoreCollision> ignored = collider.Find<IgnoreCollision>();
    // An `IgnoreCollision` meant for other modes does not settle the matter: the tag, and then the
    // see-through checks below, still apply.
    if ((ignored && ignored->IsWorkingForCurrentCamera()) || collider.HasTag(ignoreTag)) return CollisionClass::Ignore;
    if (collider.Find<TransparentCollision>() || collider.HasTag(transparentTag)) {
        return CollisionClass::IgnoreTransparent;
    }
    return CollisionClass::Collision;
}

void UpdateTransparency(const Collider& collider) {
    TransparencyManager::Instance().UpdateObject(collider.GetObject());
}

float Algorithm::Walk(std::span<RaycastHit> hits, float distance, float shortening) const {
    std::ranges::sort(hits, {}, &RaycastHit::Distance);
    const std::string ignoreTag = config->GetString("IgnoreCollisionTag");
    const std::string transparentTag = config->GetString("TransparentCollisionTag");
    float candidate = distance;
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider) continue;
        switch (GetCollisionClass(*hit.Collider, ignoreTag, transparentTag)) {
            // With a distance of 4 and a shortening of 0.5, a hit at 3 gives 2.5, and one at 4.3,
            // just behind the wanted place, still gives 3.8. The loop goes on after the first
            // obstacle so that see-through objects behind it are reported too.
            case CollisionClass::Collision: candidate = std::min(candidate, hit.Distance - shortening); break;
            case CollisionClass::IgnoreTransparent: UpdateTransparency(*hit.Collider); break;
            default: break;
        }
    }
    // The minimum is applied last and therefore wins: with `MinDistance` 0.5, a hit at 0.8 less
    // 0.5 gives 0.5, not 0.3.
    return std::max(std::min(candidate, distance), config->GetFloat("MinDistance"));
}

}  // namespace ViewCollision

float SimpleCollision::Process(Vec3 pivot, Vec3 forward, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    const int count = Physics::RaycastInto(hits, pivot, -Normalized(forward), tolerance + distance);
    // The buffer keeps entries of earlier calls beyond `count`, so only the first `count` may be
    // walked.
    return Walk(std::span(hits).first(count), distance, tolerance);
}

float SphericalCollision::Process(Vec3 pivot, Vec3 forward, float distance) {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const float radius = config->GetFloat("SphereCastRadius");
    const Vec3 back = -Normalized(forward);
    // The sphere starts one radius ahead, so that for a unit `forward` its rear just touches the
    // pivot, and the sweep of `radius + distance` ends with its centre at the wanted camera place.
    Vec3 start = pivot + forward * radius;
    const std::string ignoreTag = config->GetString("IgnoreCollisionTag");
    const std::string transparentTag = config->GetString("TransparentCollisionTag");
    // Only real obstacles count here; triggers, ignored and see-through colliders around the start
    // leave the sweep in use.
    const bool startsInside =
        std::ranges::any_of(Physics::OverlapSphere(start, radius), [&](const Ref<Collider>& other) {
            return other && ViewCollision::GetCollisionClass(*other, ignoreTag, transparentTag) ==
                                ViewCollision::CollisionClass::Collision;
        });
    if (startsInside) {
        start += forward * radius;
        hits = Physics::RaycastAll(start, back, tolerance + (distance - radius));
    } else {
        hits = Physics::SphereCastAll(start, radius, back, radius + distance);
    }
    return Walk(hits, distance, tolerance);
}

float VolumetricCollision::Process(Vec3 pivot, Vec3 forward, float distance) {
    static constexpr std::array<Vec3, 4> bends{Axis::Left, Axis::Forward, Axis::Right, Axis::Back};
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vec2 cone = config->GetVector2("ConeRadius");
    // The ray table holds ten rays, however many segments the set asks for.
    const int segments = Clamp(static_cast<int>(config->GetFloat("ConeSegments")), 0, maxRays);
    const Vec3 side = Cross(forward, Axis::Up);
    float length = tolerance;
    for (int i = 0; i < segments; ++i) {
        const Quat turn = AngleAxis(static_cast<float>(i) / segments * 360, forward);
        const Vec3 origin = pivot + turn * (side * cone.x);
        // The cone has radius `cone.x` around the pivot and `cone.y` around the camera. Three
        // segments put the rays at 0, 120 and 240 degrees.
        const Vec3 end = pivot - forward * distance + turn * (side * cone.y);
        const Vec3 span = end - origin;
        rays[i].Origin = origin;
        if (i < static_cast<int>(bends.size())) rays[i].Direction = Normalized(span) + bends[i];
        // Turning about `forward` does not change the span's length, so each segment gives the
        // same value and keeping the last is enough.
        length = tolerance + Length(span);
    }
    hits.clear();
    for (const Ray& ray : rays) {
        const int count = Physics::RaycastInto(currentHits, ray.Origin, ray.Direction, length);
        hits.insert(hits.end(), currentHits.begin(), currentHits.begin() + count);
    }
    // The offset is negative, so subtracting it adds to the shortening: 0.5 + 0.5 takes a whole
    // metre off the nearest hit.
    return Walk(hits, distance, tolerance - offset);
}

float TargetCollision::CalculateTarget(Vec3 head, Vec3 lookAt) {
    const float radius = config->GetFloat("TargetSphereRadius");
    const Vec3 direction = Normalized(lookAt - head);
    const int count = Physics::RaycastInto(currentHits, head, direction, radius + 1);
    std::span<RaycastHit> hits = std::span(currentHits).first(count);
    std::ranges::sort(hits, {}, &RaycastHit::Distance);
    const std::string ignoreTag = config->GetString("IgnoreCollisionTag");
    const std::string transparentTag = config->GetString("TransparentCollisionTag");
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider || ViewCollision::GetCollisionClass(*hit.Collider, ignoreTag, transparentTag) !=
                                 ViewCollision::CollisionClass::Collision) {
            continue;
        }
        // The first obstacle decides, as the hits are sorted. With a radius of 0.5 and a look
        // point 1 away, a hit at 0.8 gives 0.3; one nearer than the radius would be negative and
        // is clamped to 0.
        return Clamp01((hit.Distance - radius) / Length(lookAt - head));
    }
    return 1;
}

}  // namespace Game
