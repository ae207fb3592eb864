/*
 * Checks how the traffic manager files graph points by sector, finds the nearest one and gives
 * sectors their pedestrian mix. Full searches look at the whole set, while the sector search sees
 * only the points filed in the sector of the position asked about. The mix tests reuse the same
 * fixture under a second name: sidewalks are filed first, markers are placed, and InitDistribution
 * then works out a mix that SectorMix returns.
 */
#include <gmock/gmock.h>

#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/CivilianWeightObject.h"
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
    // Exactly as far from the origin as the first point, so the order of adding decides the tie.
    roads.Add({-10, 0, 0}, 1);
    RoadPoint& far = roads.Add({300, 0, 0}, 1);
    manager->AddRoadGraph(roads);
    // Results are compared by address: the search hands back the graph's own points, not copies.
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
    // The border point is only 1 m away and this one 39 m, but the border point belongs to the
    // next sector.
    EXPECT_EQ(manager->FindClosestPedestrianPoint({99, 0, 50}), &inside);
    EXPECT_EQ(manager->FindClosestPedestrianPoint({101, 0, 50}), &border);
    EXPECT_FALSE(manager->FindClosestPedestrianPoint({-250, 0, -250}));
    EXPECT_EQ(manager->FindClosestPedestrianPointFullSearch({99, 0, 50}), &border);
}

TEST_F(ClosestPoint, PointsOutsideTheGridAreFiledApart) {
    RoadGraph sidewalks;
    // The grid ends 500 m from the origin, so this point has no sector; it is reported but still
    // kept in the full list.
    sidewalks.Add({900, 0, 0}, 1);
    manager->AddSidewalkGraph(sidewalks);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Out of sector net for Position: ")));
    EXPECT_EQ(manager->SidewalkPoints().size(), 1u);
    EXPECT_FALSE(manager->FindClosestPedestrianPoint({0, 0, 0}));
}

}  // namespace
}  // namespace Game::Traffic

namespace Game::Traffic {
namespace {

using SidewalkMix = ClosestPoint;

// A template missing from the mix counts as 0 percent, so callers need not tell the two apart.
float ChanceOf(const PrefabDistribution& mix, const Ref<SceneObject>& prefab) {
    for (const PrefabDistribution::Chance& chance : mix.Chances) {
        if (chance.Prefab == prefab) return chance.Percent;
    }
    return 0;
}

TEST_F(SidewalkMix, EachSectorTakesTheMixOfTheMarkersAroundItAndAFarOneBlendsTheNearest) {
    const Ref<SceneObject> clerk = &SceneObject::Create("Clerk"), docker = &SceneObject::Create("Docker");
    RoadGraph sidewalks;
    // The first three are centres of neighbouring sectors in a row; the last lies in a corner
    // sector far from both markers.
    const Vec3 office(-350, 0, -350), between(-250, 0, -350), harbour(-150, 0, -350), far(450, 0, 450);
    for (Vec3 at : {office, between, harbour, far}) sidewalks.Add(at, 1);
    manager->AddSidewalkGraph(sidewalks);
    SceneObject& markers = SceneObject::Create("Markers");
    const auto mark = [&](const char* name, Vec3 at, const Ref<SceneObject>& who) {
        SceneObject& marker = markers.AddChild(name);
        marker.GetTransform().SetPosition(at);
        marker.Add<CivilianWeightObject>().Distribution.Chances = {{who, 100}};
    };
    mark("Offices", office, clerk);
    mark("Harbour", harbour, docker);
    manager->CiviliansWeightPoints = markers;
    // Needs the filed sidewalks and the markers' parent set beforehand, as the mixes depend on
    // both.
    manager->InitDistribution();
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Offices: Clerk"), testing::HasSubstr("Harbour: Docker")))
        << "a template that is no person is named with its marker, and stays in the mix";

    const SectorManager& sectors = *SectorManager::Instance();
    const auto mixAt = [&](Vec3 at) { return manager->SectorMix(sectors.GetSector(at)); };
    // Stops here if a mix is absent, because the checks below dereference all four.
    ASSERT_TRUE(mixAt(office) && mixAt(between) && mixAt(harbour) && mixAt(far));
    EXPECT_FLOAT_EQ(ChanceOf(*mixAt(office), clerk), 100);
    EXPECT_FLOAT_EQ(ChanceOf(*mixAt(harbour), docker), 100);
    EXPECT_NEAR(ChanceOf(*mixAt(between), clerk), 50, 0.01f) << "a sector beside both markers takes both evenly";
    EXPECT_NEAR(ChanceOf(*mixAt(between), docker), 50, 0.01f);
    // From the far point the harbour is 1000 m away (600 across, 800 along) and the office about
    // 1131 m, so dockers should lead.
    const float farClerks = ChanceOf(*mixAt(far), clerk), farDockers = ChanceOf(*mixAt(far), docker);
    EXPECT_GT(farClerks, 0) << "a sector far from every marker blends them";
    EXPECT_GT(farDockers, farClerks) << "the nearer weighing more";
    EXPECT_FALSE(manager->SectorMix(sectors.GetSector({0, 0, 0}))) << "a sector without sidewalks has no mix";
}

}  // namespace
}  // namespace Game::Traffic
