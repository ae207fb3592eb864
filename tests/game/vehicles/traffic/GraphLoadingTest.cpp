/*
 * Checks what the traffic manager does with its two serialized graphs when it starts. A small
 * graph is written to text once per test and handed to a manager whose object is switched on only
 * after its fields are filled. An absent text is logged and skipped, whereas an unreadable one
 * ends the start and leaves Awaked false. Points placed in the scene can replace the road text.
 */
#include <gmock/gmock.h>

#include "game/core/sectors/SectorManager.h"
#include "game/vehicles/traffic/RoadGraphText.h"
#include "game/vehicles/traffic/TrafficManager.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GraphLoading : public Harness::WorldTest {
protected:
    GraphLoading() {
        SceneObject::Create("SectorManager").Add<SectorManager>();
        RoadGraph graph;
        // Two joined points are the whole graph, which is why the tests expect lists of size 2.
        RoadGraph::Join(graph.Add({0, 0, 0}, 1), graph.Add({0, 0, 30}, 1), 0.25f);
        text = WriteRoadGraph(graph);
    }

    TrafficManager& Manager(std::string roads, std::string sidewalks) {
        SceneObject& object = SceneObject::Create("TrafficManager");
        // The object stays inactive while the texts are assigned, so that the start finds them in
        // place; the frame after activation lets it run.
        object.SetActive(false);
        TrafficManager& manager = object.Add<TrafficManager>();
        manager.SerializedMapForVehicle = std::move(roads);
        manager.SerializedMapForPedestrian = std::move(sidewalks);
        object.SetActive(true);
        AdvanceFrames(1);
        return manager;
    }

    std::string text;
};

TEST_F(GraphLoading, BothTextsAreFiledAtTheStart) {
    TrafficManager& manager = Manager(text, text);
    EXPECT_TRUE(manager.Awaked());
    EXPECT_EQ(manager.RoadPoints().size(), 2u);
    EXPECT_EQ(manager.SidewalkPoints().size(), 2u);
}

TEST_F(GraphLoading, AMissingTextIsLoggedAndTheStartGoesOn) {
    // An empty string counts as absent rather than damaged, so the sidewalks are still loaded.
    TrafficManager& manager = Manager("", text);
    EXPECT_THAT(TakeErrors(), ElementsAre("Missing SerializedMapForVehicle"));
    EXPECT_TRUE(manager.Awaked());
    EXPECT_EQ(manager.SidewalkPoints().size(), 2u);
}

TEST_F(GraphLoading, ABrokenRoadTextStopsTheStartBeforeTheSidewalks) {
    TrafficManager& manager = Manager(R"({"$content":[],"$type":"System.String[]"})", text);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a graph text cannot be read")));
    EXPECT_FALSE(manager.Awaked());
    // The sidewalk text is sound, so an empty list shows that roads are read first and their
    // failure ends the start.
    EXPECT_TRUE(manager.SidewalkPoints().empty());
}

// Cut short, of the wrong type or not a graph at all: the error names the text that is damaged, and play goes on.
TEST_F(GraphLoading, ADamagedTextIsNamedInItsError) {
    struct Damage {
        bool Roads;
        std::string Text;
    };
    for (const Damage& damage : {Damage{true, text.substr(0, text.size() / 2)}, Damage{false, text.substr(0, 7)},
                                 Damage{false, R"({"$content":5,"$type":"System.Int32"})"},
                                 Damage{true, R"({"$content":"roads","$type":"System.String"})"}}) {
        // Only one of the two texts is damaged in each case, so exactly one error is expected and
        // its name can be checked.
        TrafficManager& manager = damage.Roads ? Manager(damage.Text, text) : Manager(text, damage.Text);
        const std::string name = damage.Roads ? "SerializedMapForVehicle" : "SerializedMapForPedestrian";
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name))) << damage.Text;
        EXPECT_FALSE(manager.Awaked());
        // The old manager is removed and a frame passes before the next case creates another.
        Destroy(manager.GetObject());
        AdvanceFrames(1);
    }
}

TEST_F(GraphLoading, PointsPlacedInTheSceneStandInForTheRoadText) {
    SceneObject& object = SceneObject::Create("TrafficManager");
    object.SetActive(false);
    TrafficManager& manager = object.Add<TrafficManager>();
    RoadPoint& placed = object.AddChild("Crossroad").Add<RoadPoint>();
    placed.Point = {20, 0, 20};
    manager.useRoadPoints = true;
    manager.roadPointList = {placed};
    // This would be an unreadable graph if parsed, so a clean start proves that the road text is
    // ignored when useRoadPoints is set.
    manager.SerializedMapForVehicle = "not read";
    manager.SerializedMapForPedestrian = text;
    object.SetActive(true);
    AdvanceFrames(1);
    EXPECT_TRUE(manager.Awaked());
    // The list must hold the placed component itself, not a point built from it.
    EXPECT_THAT(manager.RoadPoints(), ElementsAre(Ref<RoadPoint>(placed)));
    EXPECT_EQ(manager.SidewalkPoints().size(), 2u) << "the sidewalks still come from their text";
}

}  // namespace
}  // namespace Game::Traffic
