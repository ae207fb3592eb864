#pragma once

#include <limits>
#include <vector>

#include "game/Game.h"

namespace Game::Traffic {

class RoadPoint;

/// One road segment as seen from the point that lists it.
struct RoadLink {
    Ref<RoadPoint> Link;        ///< The point at the other end.
    float SpacerLineWidth = 0;  ///< Metres between the segment's centre line and its first lane, on each side.

    /// Points the link at the road point on `owner` with a spacer of 1 m, as a designer starts a new link.
    void Asign(const SceneObject& owner);
};

/// A node of the road or the sidewalk graph. Designers place it on scene objects; the graph text is read into points
/// that stand alone, owned by their `RoadGraph`.
class RoadPoint : public Component {
public:
    Vec3 Point;                       ///< World position, metres.
    std::vector<RoadLink> RoadLinks;  ///< The segments that leave here; more than two make a crossroad.
    int LineCount = 0;                ///< Lanes per direction on the segments that start or end here.
    /// km/h near this point; the float maximum means none.
    float SpeedLimit = std::numeric_limits<float>::max();
    Vec3 size{5};  ///< Edge of the cubes that show the links while a designer edits; not stored.

    RoadPoint() = default;

    /// The spacer of the first link to `toNode`, or 0.
    float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;

    /// Takes the object's world position as the point's.
    void AsignPoint();

    bool IsCrossroad() const { return RoadLinks.size() > 2; }
};

}  // namespace Game::Traffic
