/*
 * Checks how TrafficManager picks the next stretch of road and lane for a driver. GetNextRoute
 * receives the two ends of the current stretch and the lane by reference and moves them on in
 * place, while BestDestinationPoint picks one of a point's links. Some of these choices are
 * random, so the tests seed the generator and repeat the call, collecting the outcomes in sets.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/math/Random.h"
#include "game/vehicles/traffic/TrafficManager.h"

namespace Game::Traffic {
namespace {

class Route : public testing::Test {
protected:
    // A fixed seed makes the random draws repeat from run to run, so a test that expects every
    // outcome to turn up does not fail by chance now and then.
    Route() { SeedRandom(7); }

    RoadPoint& Point(float z, int lineCount) { return graph.Add({0, 0, z}, lineCount); }

    /// The lanes a driver takes from `from` to `to` on lane `line`, over many tries.
    std::set<int> LanesAfter(RoadPoint& from, RoadPoint& to, int line) {
        std::set<int> lanes;
        for (int i = 0; i < 200; ++i) {
            // Each try needs fresh copies, because the call writes the new route and lane into its
            // arguments.
            Ref<RoadPoint> routeFrom = &from, routeTo = &to;
            int routeLine = line;
            TrafficManager::GetNextRoute(routeFrom, routeTo, routeLine);
            lanes.insert(routeLine);
        }
        return lanes;
    }

    RoadGraph graph;
};

TEST_F(Route, ADeadEndSendsTheDriverBack) {
    RoadPoint& a = Point(0, 1);
    RoadPoint& end = Point(20, 1);
    RoadGraph::Join(a, end, 0);
    Ref<RoadPoint> from = &a, to = &end;
    int line = 1;
    TrafficManager::GetNextRoute(from, to, line);
    EXPECT_EQ(from, &end);
    EXPECT_EQ(to, &a);
}

// The driver arrives on lane 2. With two lanes ahead he stays on 2, with one he is brought down to
// 1, and with three he may end up on any of them.
TEST_F(Route, ATwoLinkPointKeepsTheLaneUnlessTheRoadWidens) {
    struct Case {
        int NextLanes;
        std::set<int> Expected;
    };
    for (const Case& road : {Case{2, {2}}, Case{1, {1}}, Case{3, {1, 2, 3}}}) {
        RoadGraph local;
        RoadPoint& a = local.Add({0, 0, 0}, 2);
        RoadPoint& b = local.Add({0, 0, 20}, 2);
        RoadPoint& c = local.Add({0, 0, 40}, road.NextLanes);
        RoadGraph::Join(a, b, 0);
        RoadGraph::Join(b, c, 0);
        EXPECT_EQ(LanesAfter(a, b, 2), road.Expected) << road.NextLanes << " lanes ahead";
    }
}

TEST_F(Route, ACrossroadNeverTurnsBackAndDrawsANewLane) {
    RoadPoint& south = Point(-20, 2);
    RoadPoint& centre = Point(0, 2);
    RoadGraph::Join(south, centre, 0);
    // With this pair, south and the point added next, the centre has four links, so it no longer
    // counts as a plain two-link point.
    for (float x : {-20.0f, 20.0f}) RoadGraph::Join(centre, graph.Add({x, 0, 0}, 2), 0);
    RoadGraph::Join(centre, Point(20, 2), 0);
    std::set<int> lanes;
    for (int i = 0; i < 200; ++i) {
        Ref<RoadPoint> from = &south, to = &centre;
        int line = 1;
        TrafficManager::GetNextRoute(from, to, line);
        ASSERT_EQ(from, &centre);
        ASSERT_NE(to, &south);
        lanes.insert(line);
    }
    // The road is two lanes wide on every side and the driver always comes in on lane 1, so lane 2
    // can appear only if the lane is drawn anew.
    EXPECT_EQ(lanes, (std::set<int>{1, 2}));
}

TEST_F(Route, APointWithoutLinksOrANextPointWithoutLanesKeepsTheRoute) {
    RoadPoint& a = Point(0, 1);
    RoadPoint& lonely = Point(20, 1);
    // The link is pushed by hand because Join would also give the lonely point a link back, and
    // then it would be an ordinary dead end.
    a.RoadLinks.push_back({&lonely, 0});
    Ref<RoadPoint> from = &a, to = &lonely;
    int line = 1;
    TrafficManager::GetNextRoute(from, to, line);
    EXPECT_EQ(from, &a);
    EXPECT_EQ(to, &lonely);

    RoadPoint& b = Point(40, 1);
    RoadPoint& laneless = Point(60, 0);
    RoadGraph::Join(a, b, 0);
    // Lanes count from 1, so a point with 0 lanes has none a driver could take.
    b.RoadLinks.push_back({&laneless, 0});
    from = &a, to = &b;
    // The route carries over from call to call, so this is a drive of fifty steps and not fifty
    // separate tries.
    for (int i = 0; i < 50; ++i) TrafficManager::GetNextRoute(from, to, line);
    EXPECT_NE(to, &laneless);
    EXPECT_EQ(line, 1);
}

TEST_F(Route, BestDestinationTakesTheOnlyLinkOrARandomOne) {
    RoadPoint& a = Point(0, 1);
    // A point without links gives an empty reference, which callers have to expect.
    EXPECT_FALSE(TrafficManager::BestDestinationPoint(a));
    RoadPoint& b = Point(20, 1);
    RoadPoint& c = Point(40, 1);
    a.RoadLinks.push_back({&b, 0});
    EXPECT_EQ(TrafficManager::BestDestinationPoint(a), &b);
    a.RoadLinks.push_back({&c, 0});
    std::set<RoadPoint*> seen;
    for (int i = 0; i < 100; ++i) seen.insert(TrafficManager::BestDestinationPoint(a).Get());
    EXPECT_EQ(seen, (std::set<RoadPoint*>{&b, &c}));
}

}  // namespace
}  // namespace Game::Traffic
