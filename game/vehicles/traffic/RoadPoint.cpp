/*
 * Fills links and points from scene objects, and finds a link's spacer by the target's address, so
 * another point at the same position does not match.
 */
#include "game/vehicles/traffic/RoadPoint.h"

namespace Game::Traffic {

void RoadLink::Asign(const SceneObject& owner) {
    Link = owner.Find<RoadPoint>();
    SpacerLineWidth = 1;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const {
    for (const RoadLink& link : RoadLinks) {
        if (link.Link == &toNode) return link.SpacerLineWidth;
    }
    return 0;
}

void RoadPoint::AsignPoint() {
    Point = GetTransform().Position();
}

}  // namespace Game::Traffic
