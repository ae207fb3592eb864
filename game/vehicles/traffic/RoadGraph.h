#pragma once

#include <memory>
#include <vector>

#include "game/vehicles/traffic/PointGenerator.h"
#include "game/vehicles/traffic/RoadPoint.h"

namespace Game::Traffic {

/// The points of one road or sidewalk graph, in the order of its text. Points that the graph makes belong to it and
/// live as long as any copy of it; a graph may also list points that scene objects own.
template <class Point>
class BasicRoadGraph {
public:
    BasicRoadGraph() = default;
    /// Lists points that others own, for writing.
    explicit BasicRoadGraph(std::vector<Ref<Point>> points) : points(std::move(points)) {}

    const std::vector<Ref<Point>>& Points() const { return points; }
    std::size_t Size() const { return points.size(); }

    /// A new point owned by the graph, listed last.
    Point& Add(Vec3 position, int lineCount) {
        Point& point = AddUnlisted();
        point.Point = position;
        point.LineCount = lineCount;
        points.emplace_back(&point);
        return point;
    }

    /// A new point owned by the graph that only links reach.
    Point& AddUnlisted() { return *owned.emplace_back(std::make_shared<Point>()); }
    void List(Ref<Point> point) { points.push_back(std::move(point)); }

    /// A segment listed at both ends.
    static void Join(Point& a, Point& b, float spacerLineWidth) {
        a.RoadLinks.push_back({&b, spacerLineWidth});
        b.RoadLinks.push_back({&a, spacerLineWidth});
    }

private:
    std::vector<Ref<Point>> points;
    std::vector<std::shared_ptr<Point>> owned;
};

/// The graph that the traffic manager reads.
using RoadGraph = BasicRoadGraph<RoadPoint>;
/// The preprocessor's records of a graph.
using RecordGraph = BasicRoadGraph<PointGenerator::RoadPoint>;

}  // namespace Game::Traffic
