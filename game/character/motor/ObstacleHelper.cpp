#include "game/character/motor/ObstacleHelper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace Game {
namespace {

/// Faces steeper than this are walls; the rest is floor.
constexpr float FloorUpness = 0.2f;
/// Metres past the face at which the top is looked for, and, for an obstacle thinner than that, the second look.
constexpr float PastTheFace = 0.25f, JustPastTheFace = 0.02f;
/// Metres by which the top may fall away between the two looks and still be the same top.
constexpr float SameTop = 0.05f;

/// The nearest hit on something solid that `accept` takes.
template <class Accept>
std::optional<RaycastHit> NearestSolid(const std::vector<RaycastHit>& hits, const Accept& accept) {
    std::optional<RaycastHit> nearest;
    for (const RaycastHit& hit : hits) {
        if (!hit.Collider || hit.Collider->IsTrigger() || !accept(hit)) continue;
        if (!nearest || hit.Distance < nearest->Distance) nearest = hit;
    }
    return nearest;
}

/// The nearest solid thing below a point `beyond` metres past the face, within `maxHeight` metres of the probe.
std::optional<RaycastHit> TopBeyond(Vec3 facePoint, Vec3 direction, float beyond, float maxHeight) {
    const Vec3 above = facePoint + direction * beyond + Axis::Up * maxHeight;
    return NearestSolid(Physics::RaycastAll(above, Axis::Down, maxHeight), [](const RaycastHit&) { return true; });
}

}  // namespace

Obstacle ObstacleHelper::FindObstacle(Vec3 position, Vec3 direction, float maxDistance, float maxHeight,
                                      LayerMask mask) {
    direction = Normalized(direction);
    const auto face = NearestSolid(Physics::RaycastAll(position + Axis::Up * 0.5f, direction, maxDistance, mask),
                                   [](const RaycastHit& hit) { return Dot(hit.Normal, Axis::Up) < FloorUpness; });
    if (!face) return {};
    auto top = TopBeyond(face->Point, direction, PastTheFace, maxHeight);
    // Past the back of an obstacle thinner than that step, the look lands on whatever lies behind it, or on nothing:
    // then the obstacle's own top, just past the face, is the one to go over.
    const auto ownTop = TopBeyond(face->Point, direction, JustPastTheFace, maxHeight);
    if (ownTop && (!top || top->Point.y < ownTop->Point.y - SameTop)) top = ownTop;
    if (!top) return {};
    return {.Type = GetType(position, top->Point),
            .WallPoint = top->Point,
            .WallNormal = face->Normal,
            .Height = top->Distance,
            .Distance = face->Distance};
}

ObstacleType ObstacleHelper::GetType(Vec3 ground, Vec3 top) {
    // Only something solid takes the room above: a trigger volume overhead is no ceiling.
    const auto ceiling = NearestSolid(Physics::RaycastAll(top, Axis::Up), [](const RaycastHit&) { return true; });
    if (ceiling && ceiling->Distance < HeightCharacter) return ObstacleType::None;
    const float height = top.y - ground.y;
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    if (height < HeightObstacleHigh) return ObstacleType::ObstacleHigh;
    return ObstacleType::None;
}

}  // namespace Game
