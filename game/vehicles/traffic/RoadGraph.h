#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/vehicles/traffic/RoadPoint.h"

namespace Game::Traffic {

/// The points of one road or sidewalk graph, in the order of its text. Points read from a text belong to the graph
/// and live as long as any copy of it; a graph may also list points that scene objects own.
class RoadGraph {
public:
    RoadGraph() = default;
    /// Lists points that others own, for writing.
    explicit RoadGraph(std::vector<Ref<RoadPoint>> points) : points(std::move(points)) {}

    const std::vector<Ref<RoadPoint>>& Points() const { return points; }
    std::size_t Size() const { return points.size(); }

    /// A new point owned by the graph, listed last.
    RoadPoint& Add(Vec3 position, int lineCount);
    /// A segment listed at both ends.
    static void Join(RoadPoint& a, RoadPoint& b, float spacerLineWidth);

private:
    std::vector<Ref<RoadPoint>> points;
    std::vector<std::shared_ptr<RoadPoint>> owned;

    friend struct RoadGraphText;
};

}  // namespace Game::Traffic
