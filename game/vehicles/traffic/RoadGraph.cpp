/*
 * Makes points that the graph owns through `owned` and lists through `points`, and joins two by
 * giving each a link to the other with the same spacer.
 */
#include "game/vehicles/traffic/RoadGraph.h"

namespace Game::Traffic {

RoadPoint& RoadGraph::Add(Vec3 position, int lineCount) {
    auto point = std::make_shared<RoadPoint>();
    point->Point = position;
    point->LineCount = lineCount;
    owned.push_back(point);
    points.emplace_back(point.get());
    return *point;
}

void RoadGraph::Join(RoadPoint& a, RoadPoint& b, float spacerLineWidth) {
    a.RoadLinks.push_back({&b, spacerLineWidth});
    b.RoadLinks.push_back({&a, spacerLineWidth});
}

}  // namespace Game::Traffic
