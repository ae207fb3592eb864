/*
 * Checks the geometry that turns a pair of linked road points into the start and end of a lane.
 * CalcTargetPoint shifts both ends to the right of travel by the spacer and the lane's place,
 * follows the bisector at bends and stops short of crossroads. The sidewalk variant uses narrower
 * lanes and adds no height. Expected numbers follow from simple layouts on the ground plane, with
 * the links joined by hand.
 */
#include <gmock/gmock.h>

#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using Harness::IsNear;

/// Points of a graph owned by the test, joined by hand.
class LaneGeometry : public testing::Test {
protected:
    RoadPoint& Point(Vec3 position, int lineCount = 1) { return graph.Add(position, lineCount); }
    static void Join(RoadPoint& a, RoadPoint& b, float spacer = 0) { RoadGraph::Join(a, b, spacer); }

    /// How far right of the direction of travel a point lies.
    static float RightOf(Vec3 point, Vec3 from, Vec3 to) {
        // Up crossed with forward gives right here: travelling along +z, right is +x.
        const Vec3 right = Cross(Axis::Up, Normalized(to - from));
        return Dot(point - from, right);
    }

    RoadGraph graph;
    TrafficManager settings;  ///< Only its lane widths are used.
};

TEST_F(LaneGeometry, LanesLieRightOfTravelAtSpacerPlusWholeLanes) {
    RoadPoint& a = Point({0, 0, 0});
    RoadPoint& b = Point({0, 0, 20});
    RoadPoint& c = Point({0, 0, 40});
    Join(a, b, 1);
    Join(b, c, 1);
    struct Case {
        int Line;
        float Expected;
    };
    // Lanes are 3 m wide and measured to their middle: 1 + 1.5 = 2.5 for the first, 1 + 3 + 1.5 =
    // 5.5 for the second. Both ends are also lifted by 0.5.
    for (const Case& lane : {Case{1, 2.5f}, Case{2, 5.5f}}) {
        Vec3 start, end;
        settings.CalcTargetPoint(a, b, lane.Line, start, end);
        EXPECT_THAT(start, IsNear({lane.Expected, 0.5f, 0})) << "lane " << lane.Line;
        EXPECT_THAT(end, IsNear({lane.Expected, 0.5f, 20})) << "lane " << lane.Line;
        // The way back lies on the other side of the centre line.
        settings.CalcTargetPoint(b, a, lane.Line, start, end);
        EXPECT_THAT(start, IsNear({-lane.Expected, 0.5f, 20})) << "lane " << lane.Line;
    }
}

TEST_F(LaneGeometry, TurnRadiusGrowsWithTheBend) {
    RoadPoint& bend = Point({0, 0, 0});
    RoadPoint& south = Point({0, 0, -20});
    RoadPoint& ahead = Point({0, 0, 20});
    RoadPoint& east = Point({20, 0, 0});
    struct Case {
        RoadPoint* Other;
        float Radius;
    };
    // To keep its width round a corner a lane stretches by 1 / cos of half the turn: 1 when
    // straight, 1.414 at 90 degrees. Doubling straight back has no finite value, and 2 is expected
    // there.
    for (const Case& bendCase : {Case{&ahead, 1}, Case{&east, std::sqrt(2.0f)}, Case{&south, 2}}) {
        // The links are replaced for each case, so the bend has exactly two and the approach is
        // always from the south.
        bend.RoadLinks = {{&south, 0}, {bendCase.Other, 0}};
        float radius = 0;
        TrafficManager::LineNormal(bend, south, radius);
        EXPECT_NEAR(radius, bendCase.Radius, 1e-4f);
    }
}

TEST_F(LaneGeometry, LanesMeetOnTheBisectorOfABend) {
    RoadPoint& a = Point({0, 0, -20});
    RoadPoint& bend = Point({0, 0, 0});
    RoadPoint& c = Point({20, 0, 0});
    Join(a, bend);
    Join(bend, c);
    Vec3 start, end;
    // Being 1.5 right of northward travel gives x = 1.5, and 1.5 right of eastward travel gives z
    // = -1.5, so the incoming and outgoing lanes share this corner.
    settings.CalcTargetPoint(a, bend, 1, start, end);
    // On the bisector of the turn, 1.5 m x 1.414 out from the corner, towards the inside of a right turn.
    EXPECT_THAT(end, IsNear({1.5f, 0.5f, -1.5f}));
}

TEST_F(LaneGeometry, LanesStopShortOfACrossroadByTheirLanes) {
    RoadPoint& centre = Point({0, 0, 0}, 2);
    RoadPoint& south = Point({0, 0, -40}, 2);
    for (Vec3 arm : {Vec3(0, 0, 40), Vec3(40, 0, 0), Vec3(-40, 0, 0)}) Join(centre, Point(arm, 2));
    Join(centre, south);
    for (int line : {1, 2}) {
        Vec3 start, end;
        settings.CalcTargetPoint(south, centre, line, start, end);
        // Two lanes of 3 m make 6 m, and both lanes stop on the same line whichever side offset
        // they have.
        EXPECT_NEAR(end.z, -6, 1e-4f) << "lane " << line;
        settings.CalcTargetPoint(centre, south, line, start, end);
        EXPECT_NEAR(start.z, -6, 1e-4f) << "lane " << line;
    }
    // The fixture is built anew for each test, so this setting does not reach the others.
    settings.OffsetFromCrossRoadPoint = 3;
    Vec3 start, end;
    settings.CalcTargetPoint(south, centre, 1, start, end);
    EXPECT_NEAR(end.z, -12, 1e-4f);
}

TEST_F(LaneGeometry, SidewalkLanesAreNarrowAndStayOnTheGround) {
    RoadPoint& a = Point({0, 1, 0});
    RoadPoint& b = Point({0, 1, 10});
    Join(a, b, 0.5f);
    Vec3 start, end;
    settings.CalcTargetSidewalkPoint(a, b, 2, start, end);
    // The middle of the second 0.3 m lane lies 1.5 lanes beyond the spacer, 0.95 in all, and the
    // height stays that of the points.
    EXPECT_THAT(start, IsNear({0.5f + 0.3f * 1.5f, 1, 0}));
    EXPECT_THAT(end, IsNear({0.95f, 1, 10}));
}

TEST_F(LaneGeometry, CoincidentPointsCollapseTheLaneWithoutDividingByZero) {
    RoadPoint& a = Point({3, 0, 3});
    RoadPoint& b = Point({3, 0, 3});
    RoadPoint& c = Point({3, 0, 3});
    Join(a, b, 1);
    Join(b, c, 1);
    Vec3 start, end;
    // With no direction of travel there is no right side, so the 5.5 m offset vanishes and only
    // the lift remains.
    settings.CalcTargetPoint(a, b, 2, start, end);
    EXPECT_THAT(start, IsNear({3, 0.5f, 3}));
    EXPECT_THAT(end, IsNear({3, 0.5f, 3}));
    EXPECT_EQ(TrafficManager::DistanceFromLane({9, 9, 9}, start, end), 0);
}

TEST_F(LaneGeometry, SpacerIsTheMeanOfBothEndsOrWhicheverListsTheSegment) {
    RoadPoint& a = Point({0, 0, 0});
    RoadPoint& b = Point({0, 0, 20});
    // No end lists the segment yet, which counts as no spacer; later one listing gives its own
    // value and two give (1 + 2) / 2 = 1.5.
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(a, b), 0);
    a.RoadLinks.push_back({&b, 1});
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(a, b), 1);
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(b, a), 1);
    b.RoadLinks.push_back({&a, 2});
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(a, b), 1.5f);

    // A segment listed at one end only still gets its lanes on the right.
    RoadPoint& c = Point({20, 0, 20});
    c.RoadLinks.push_back({&b, 0});
    Vec3 start, end;
    settings.CalcTargetPoint(b, c, 1, start, end);
    EXPECT_NEAR(RightOf(end, b.Point, c.Point), 1.5f, 1e-4f);
}

TEST(LaneDistance, MeasuresAcrossTheLaneLine) {
    // The point lies 40 m past the lane's end, yet only the sideways gap of 4 - 1 counts: the lane
    // is treated as an endless line.
    EXPECT_NEAR(TrafficManager::DistanceFromLane({4, 0, 50}, {1, 0, 0}, {1, 0, 10}), 3, 1e-5f);
    EXPECT_EQ(TrafficManager::DistanceFromLane({4, 0, 50}, {1, 0, 0}, {1, 0, 0}), 0);
}

}  // namespace
}  // namespace Game::Traffic
