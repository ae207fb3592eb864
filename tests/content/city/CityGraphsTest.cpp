/*
 * Checks the road and sidewalk graphs generated for one fixed seed: their links, their text form,
 * the shape of the streets and how well they cover the island. The plan and the graphs are built
 * once and shared by all the tests, which must therefore only read them. The last test builds
 * further cities to compare with the shared one.
 */
#include <deque>
#include <set>

#include <gmock/gmock.h>

#include "content/city/CityGraphs.h"
#include "game/vehicles/traffic/RoadGraphText.h"

namespace Content::City {
namespace {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadPoint;

// Fixed, so that every run tests the same city and a failure can be repeated.
constexpr std::uint64_t Seed = 20240611;

class CityGraphsTest : public testing::Test {
protected:
    // The plan has to exist first, since the graphs are built from it.
    static void SetUpTestSuite() {
        plan = new StreetPlan(StreetPlan::Generate(Seed));
        graphs = new CityGraphs(BuildGraphs(*plan));
    }
    static void TearDownTestSuite() {
        delete graphs;
        delete plan;
    }

    // Counts the points that can be reached from the first one by following links in their own
    // direction. The insert reports whether a point is new, so each is queued once and loops in
    // the streets do not keep the search going. The graph must not be empty, as the search starts
    // at its front.
    static std::size_t Reachable(const RoadGraph& graph) {
        std::set<const RoadPoint*> seen{graph.Points().front().Get()};
        std::deque<const RoadPoint*> open{graph.Points().front().Get()};
        while (!open.empty()) {
            const RoadPoint* point = open.front();
            open.pop_front();
            for (const auto& link : point->RoadLinks) {
                if (seen.insert(link.Link.Get()).second) open.push_back(link.Link.Get());
            }
        }
        return seen.size();
    }

    static inline StreetPlan* plan = nullptr;
    static inline CityGraphs* graphs = nullptr;
};

TEST_F(CityGraphsTest, BothGraphsAreConnectedTwoWayAndWithoutDeadEnds) {
    for (const RoadGraph* graph : {&graphs->Roads, &graphs->Sidewalks}) {
        // An assertion and not an expectation, because Reachable on the next line needs at least
        // one point.
        ASSERT_GT(graph->Size(), 100u);
        EXPECT_EQ(Reachable(*graph), graph->Size());
        for (const auto& point : graph->Points()) {
            // A set, so that two links to the same neighbour count as one and cannot hide a dead
            // end.
            std::set<const RoadPoint*> neighbours;
            for (const auto& link : point->RoadLinks) {
                neighbours.insert(link.Link.Get());
                EXPECT_GT(link.Link->GetSpaceLineWidthToNode(*point), 0) << "a link without its way back";
            }
            EXPECT_GE(neighbours.size(), 2u) << "a dead end at " << point->Point.x << ", " << point->Point.z;
        }
    }
}

TEST_F(CityGraphsTest, BothGraphsSurviveARoundTripThroughTheirText) {
    for (const RoadGraph* graph : {&graphs->Roads, &graphs->Sidewalks}) {
        const RoadGraph read = Game::Traffic::ReadRoadGraph(Game::Traffic::WriteRoadGraph(*graph));
        // The loop indexes both graphs with the same i, so unequal sizes have to end the test
        // here. The link counts below are asserted for the same reason.
        ASSERT_EQ(read.Size(), graph->Size());
        for (std::size_t i = 0; i < read.Size(); ++i) {
            const RoadPoint& a = *read.Points()[i];
            const RoadPoint& b = *graph->Points()[i];
            // The value text keeps seven significant digits of a float.
            ASSERT_LT(Distance(a.Point, b.Point), 1e-3f);
            ASSERT_EQ(a.LineCount, b.LineCount);
            ASSERT_EQ(a.SpeedLimit, b.SpeedLimit);
            ASSERT_EQ(a.RoadLinks.size(), b.RoadLinks.size());
            for (std::size_t k = 0; k < a.RoadLinks.size(); ++k) {
                // The two graphs own separate points, so linked points are compared by position
                // and not by pointer. The order of the links has to survive too.
                ASSERT_LT(Distance(a.RoadLinks[k].Link->Point, b.RoadLinks[k].Link->Point), 1e-3f);
                ASSERT_EQ(a.RoadLinks[k].SpacerLineWidth, b.RoadLinks[k].SpacerLineWidth);
            }
        }
    }
}

TEST_F(CityGraphsTest, StreetsAreFlatWithShortSegmentsAndBendsOfAtMostARightAngle) {
    for (const auto& point : graphs->Roads.Points()) {
        EXPECT_NEAR(point->Point.y, 0, 0.01f);
        for (const auto& link : point->RoadLinks) {
            const float length = Distance(point->Point, link.Link->Point);
            EXPECT_GE(length, 20);
            EXPECT_LE(length, 50);
        }
        // Only a point with exactly two links has a single way through whose bend can be measured.
        if (point->RoadLinks.size() != 2) continue;
        // Both vectors point along the direction of travel, so going straight on gives 0 degrees
        // and turning back 180. With neighbours at (-30, 0, 0) and (0, 0, 30) around the origin,
        // in is (30, 0, 0) and out is (0, 0, 30), a right angle.
        const Vec3 in = point->Point - point->RoadLinks[0].Link->Point;
        const Vec3 out = point->RoadLinks[1].Link->Point - point->Point;
        EXPECT_LE(AngleBetween(in, out), 90.01f);
        // Corners are slow; only points between them may be taken at speed.
        if (AngleBetween(in, out) > 1) {
            EXPECT_LE(point->SpeedLimit, BendSpeedLimit);
        }
    }
}

TEST_F(CityGraphsTest, EveryPlaceOnLandHasSpawnPointsOfBothKindsInTheRing) {
    // Counts the points strictly between 45 and 120 away from the place; one at exactly 45 is left
    // out.
    auto inRing = [](const RoadGraph& graph, Vec3 place) {
        int count = 0;
        for (const auto& point : graph.Points()) {
            const float distance = Distance(Flat(point->Point), place);
            count += distance > 45 && distance < 120;
        }
        return count;
    };
    int places = 0;
    // Both ends are included, which makes 101 by 101 or 10201 places to try before those off the
    // land are skipped.
    for (float x = -500; x <= 500; x += 10) {
        for (float z = -500; z <= 500; z += 10) {
            if (!plan->IsLandAt({x, z})) continue;
            ++places;
            EXPECT_GE(inRing(graphs->Roads, {x, 0, z}), 4) << "road points around " << x << ", " << z;
            EXPECT_GE(inRing(graphs->Sidewalks, {x, 0, z}), 4) << "sidewalk points around " << x << ", " << z;
        }
    }
    // Keeps the test from passing on a plan with hardly any land, where the checks above would
    // seldom run.
    EXPECT_GT(places, 3000);
}

TEST_F(CityGraphsTest, EverySectorWithARoadHasASidewalkPoint) {
    // Numbers a grid of 10 by 10 squares, each 100 wide: x = -450, z = 120 gives 0 + 6 * 10 = 60.
    // Coordinates must lie from -500 up to but not including 500, since x = 500 would give column
    // 10 and share its number with the next row.
    auto sector = [](Vec3 p) { return int((p.x + 500) / 100) + int((p.z + 500) / 100) * 10; };
    std::set<int> roadSectors, sidewalkSectors;
    for (const auto& point : graphs->Roads.Points()) roadSectors.insert(sector(point->Point));
    for (const auto& point : graphs->Sidewalks.Points()) sidewalkSectors.insert(sector(point->Point));
    // Checked one way only: a sector may have sidewalk points and no road.
    for (int roadSector : roadSectors) EXPECT_TRUE(sidewalkSectors.contains(roadSector)) << "sector " << roadSector;
}

TEST_F(CityGraphsTest, TheIslandFitsTheSectorGridAndTheSameSeedGivesTheSameCity) {
    for (float x = -500; x <= 500; x += 5) {
        // Each x is used for both coordinates in turn, so the two loops walk all four edges of the
        // square.
        for (float z : {-500.0f, 500.0f}) {
            EXPECT_FALSE(plan->IsLandAt({x, z}));
            EXPECT_FALSE(plan->IsLandAt({z, x}));
        }
    }
    // Built from scratch with the same seed, and compared below for exact equality, without a
    // tolerance.
    const CityGraphs again = BuildGraphs(StreetPlan::Generate(Seed));
    ASSERT_EQ(again.Roads.Size(), graphs->Roads.Size());
    for (std::size_t i = 0; i < again.Roads.Size(); ++i) {
        EXPECT_EQ(again.Roads.Points()[i]->Point, graphs->Roads.Points()[i]->Point);
    }
    // Without this, a generator that ignored its seed would pass as well.
    const StreetPlan other = StreetPlan::Generate(Seed + 1);
    EXPECT_NE(other.Xs(), plan->Xs());
}

}  // namespace
}  // namespace Content::City
