// The lane geometry and the route choice of the traffic manager.
#include "engine/math/Random.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Traffic {

namespace {

/// Lane `line` (from 1) of a segment, `laneWidth` apart, with its ends pulled back `shift` per lane at crossroads.
void LaneEnds(const RoadPoint& from, const RoadPoint& to, int line, float laneWidth, float shift, float up,
              Vec3& startLine, Vec3& endLine) {
    const Vec3 direction = Normalized(to.Point - from.Point);
    const Vec3 endShift = TrafficManager::CrossRoadShift(to, direction, shift);
    const Vec3 startShift = TrafficManager::CrossRoadShift(from, direction, shift);
    float endTurn = 1, startTurn = 1;
    const Vec3 endNormal = TrafficManager::LineNormal(to, from, endTurn);
    const Vec3 startNormal = TrafficManager::LineNormal(from, to, startTurn);
    const float spacer = TrafficManager::CalculateSpacerLineWidth(from, to);
    // Offsets aim at the middle of a lane: with a width of 3, lane 1 lies 1.5 and lane 2 lies 4.5
    // beyond the spacer.
    const float lanesOut = static_cast<float>(line) - 0.5f;
    // LineNormal looks towards its own point, so its result follows travel at the end and opposes
    // it at the start. Subtracting one and adding the other puts both ends on the same side of the
    // road.
    endLine = to.Point - endShift - endNormal * (spacer + laneWidth * lanesOut * endTurn) + Axis::Up * up;
    startLine = from.Point + startShift + startNormal * (spacer + laneWidth * lanesOut * startTurn) + Axis::Up * up;
}

const RoadLink* FirstLinkTo(const RoadPoint& point, const RoadPoint& target) {
    for (const RoadLink& link : point.RoadLinks) {
        if (link.Link == &target) return &link;
    }
    return nullptr;
}

}  // namespace

void TrafficManager::CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                     Vec3& endline) const {
    LaneEnds(from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, LinePointUpShift, startLine,
             endline);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line, Vec3& startLine,
                                             Vec3& endLine) const {
    LaneEnds(from, to, line, SideWalkLineSize, SideWalkLineSize, 0, startLine, endLine);
}

Vec3 TrafficManager::CrossRoadShift(const RoadPoint& atPoint, Vec3 lineDirection, float shiftValue) {
    if (!atPoint.IsCrossroad()) return Vec3(0);
    return lineDirection * shiftValue * static_cast<float>(atPoint.LineCount);
}

Vec3 TrafficManager::LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint, float& turnRadius) {
    const auto& links = normalPoint.RoadLinks;
    if (links.size() == 2) {
        const RoadPoint& other = links[0].Link == &oppositePoint ? *links[1].Link : *links[0].Link;
        const Vec3 a = Normalized(normalPoint.Point - oppositePoint.Point);
        const Vec3 b = Normalized(other.Point - normalPoint.Point);
        // A right-angle bend gives about 1.41. A straight run would give 0, so the floor of 1
        // keeps lanes at their full distance there and in bends of up to 60 degrees.
        turnRadius = std::max(Length(a - b), 1.0f);
        // Both segments that meet here get the same bisector apart from its sign, so a lane's end
        // meets the start of the same lane on the next segment when width and spacer match.
        return Cross(Normalized(a + b), Axis::Up);
    }
    turnRadius = 1;
    return Cross(Normalized(normalPoint.Point - oppositePoint.Point), Axis::Up);
}

float TrafficManager::CalculateSpacerLineWidth(const RoadPoint& firsPoint, const RoadPoint& secondPoint) {
    const RoadLink* there = FirstLinkTo(firsPoint, secondPoint);
    const RoadLink* back = FirstLinkTo(secondPoint, firsPoint);
    // The mean gives both directions of travel the same spacer: 2 one way and 4 the other make 3.
    if (there && back) return (there->SpacerLineWidth + back->SpacerLineWidth) / 2;
    if (there) return there->SpacerLineWidth;
    if (back) return back->SpacerLineWidth;
    return 0;
}

float TrafficManager::DistanceFromLane(Vec3 point, Vec3 startLine, Vec3 endLine) {
    const float length = Length(endLine - startLine);
    if (length <= NegligibleLength) return 0;
    // The cross product's length is a parallelogram's area, and dividing by its base leaves the
    // height: a point 3 to the side of a lane 10 long gives 30 / 10 = 3.
    return Length(Cross(point - startLine, endLine - startLine)) / length;
}

Ref<RoadPoint> TrafficManager::BestDestinationPoint(const RoadPoint& point) {
    const auto& links = point.RoadLinks;
    if (links.empty()) return nullptr;
    if (links.size() < 2) return links[0].Link;
    return links[Random().Range(0, static_cast<int>(links.size()))].Link;
}

void TrafficManager::GetNextRoute(Ref<RoadPoint>& from, Ref<RoadPoint>& to, int& line) {
    const auto& links = to->RoadLinks;
    if (links.empty()) return;
    const int count = static_cast<int>(links.size());
    const int i = Random().Range(0, count);
    Ref<RoadPoint> next = links[i].Link;
    // Turning back is left for a dead end, where the next link is the same one.
    if (next == from) next = links[(i + 1) % count].Link;
    // The arguments are still untouched here, and the clamp and the draw below need at least one
    // lane.
    if (!next || next->LineCount < 1) return;

    from = to;
    to = next;
    // `from` is now the point just reached. Where the road runs on without widening, the driver
    // keeps its lane, clamped from 3 to 2 on a two-lane point; at a junction, a dead end or a
    // widening, a lane is drawn afresh.
    if (from->RoadLinks.size() == 2 && to->LineCount <= from->LineCount) {
        line = Clamp(line, 1, to->LineCount);
    } else {
        line = Random().Range(1, to->LineCount + 1);
    }
}

}  // namespace Game::Traffic
