#include <gmock/gmock.h>

#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

/// A manager over the default sector grid: 10 x 10 sectors of 100 m around the origin.
class ClosestPoint : public Harness::WorldTest {
protected:
    ClosestPoint() {
        SceneObject::Create("SectorManager").Add<SectorManager>();
        manager = SceneObject::Create("TrafficManager").Add<TrafficManager>();
    }

    Ref<TrafficManager> manager;
};

TEST_F(ClosestPoint, FullSearchesFindTheNearestAndTheFirstOfATie) {
    EXPECT_FALSE(manager->FindClosestRoadPointFullSearch({0, 0, 0}));
    RoadGraph roads;
    RoadPoint& first = roads.Add({10, 0, 0}, 1);
    roads.Add({-10, 0, 0}, 1);
    RoadPoint& far = roads.Add({300, 0, 0}, 1);
    manager->AddRoadGraph(roads);
    EXPECT_EQ(manager->FindClosestRoadPointFullSearch({0, 0, 0}), &first);
    EXPECT_EQ(manager->FindClosestRoadPointFullSearch({290, 5, 0}), &far);
    EXPECT_FALSE(manager->FindClosestPedestrianPointFullSearch({0, 0, 0}));
}

TEST_F(ClosestPoint, TheSectorSearchLooksOnlyInsideThePositionsSector) {
    RoadGraph sidewalks;
    // On the border between sectors 55 and 56, so filed in 56.
    RoadPoint& border = sidewalks.Add({100, 0, 50}, 1);
    RoadPoint& inside = sidewalks.Add({60, 0, 50}, 1);
    manager->AddSidewalkGraph(sidewalks);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({99, 0, 50}), &inside);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({101, 0, 50}), &border);
    EXPECT_FALSE(manager->FindClosestPedestrianPoint({-250, 0, -250}));
    EXPECT_EQ(manager->FindClosestPedestrianPointFullSearch({99, 0, 50}), &border);
}

TEST_F(ClosestPoint, PointsOutsideTheGridAreFiledApart) {
    RoadGraph sidewalks;
    sidewalks.Add({900, 0, 0}, 1);
    manager->AddSidewalkGraph(sidewalks);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Out of sector net for Position: ")));
    EXPECT_EQ(manager->SidewalkPoints().size(), 1u);
    EXPECT_FALSE(manager->FindClosestPedestrianPoint({0, 0, 0}));
}

}  // namespace
}  // namespace Game::Traffic
