/*
 * Finds a record's spacer by scanning its links; 0 means no link or no spacer.
 */
#include "game/vehicles/traffic/PointGenerator.h"

namespace Game::Traffic {

float PointGenerator::RoadPoint::GetSpaceLineWidthToNode(const RoadPoint& toNode) const {
    for (const RoadLink& link : RoadLinks) {
        if (link.Link == &toNode) return link.SpacerLineWidth;
    }
    return 0;
}

}  // namespace Game::Traffic
