/*
 * Exercises the helpers with which roads and traffic nodes are laid out by hand: turning drawn
 * points, saving them as graph text, undoing placed nodes, and making, deleting and finding links.
 * The helpers keep their state in public fields, such as the picked nodes and the list of placed
 * ones. The tests fill these in directly, call one operation, and check both the result and what
 * is left in the fields for the next call.
 */
#include <gmock/gmock.h>

#include "engine/core/Files.h"
#include "engine/physics/Collider.h"
#include "game/vehicles/traffic/DrawRoad.h"
#include "game/vehicles/traffic/RoadGraphText.h"
#include "game/vehicles/traffic/TrafficNodeClick.h"
#include "game/vehicles/traffic/TrafficPointClick.h"
#include "tests/support/WorldTest.h"

namespace Game {
namespace {

using Harness::IsNear;
using testing::ElementsAre;

class Authoring : public Harness::WorldTest {
protected:
    Ref<SceneObject> Marker(std::string name, Vec3 position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return &object;
    }
};

TEST_F(Authoring, DrawnPointsFaceTheNextAndLieFlatOnTheGroundBelow) {
    // Ground that rises along +z by 1 in 10, under the first stretch only.
    SceneObject& slope = SceneObject::Create("Slope");
    // The slab reaches from about z = -5 to 35, so A at 0 and B at 30 lie above it, while C at 100
    // and D at 130 have nothing below them.
    slope.GetTransform().SetPose({0, -0.5f, 15}, AngleAxis(-Degrees(std::atan(0.1f)), Axis::Right));
    slope.Add<Engine::BoxCollider>().SetSize({40, 1, 40});
    DrawRoad& road = SceneObject::Create("Road").Add<DrawRoad>();
    road.Points = {Marker("A", {0, 3, 0}), Marker("B", {0, 3, 30}), Marker("C", {0, 3, 100}), Marker("D", {0, 3, 130})};
    road.RefreshDirection();

    const Transform& a = road.Points[0]->GetTransform();
    EXPECT_THAT(Flat(a.Forward()), IsNear(Flat(Normalized(a.Forward())), 1e-3f));
    // Ground that rises 1 in 10 along +z has a normal leaning back towards -z, hence the -0.1.
    EXPECT_THAT(a.Up(), IsNear(Normalized(Vec3(0, 1, -0.1f)), 1e-3f)) << "tilted to the slope";
    // The slope tilts the forward axis by about 5.7 degrees, which still leaves a z of 0.995.
    EXPECT_GT(a.Forward().z, 0.99f);
    // Nothing lies under C: it only faces D.
    const Transform& c = road.Points[2]->GetTransform();
    EXPECT_THAT(c.Forward(), IsNear(Axis::Forward, 1e-4f));
    EXPECT_THAT(c.Up(), IsNear(Axis::Up, 1e-4f));
    // The last point keeps its rotation; a chain of one changes nothing.
    EXPECT_THAT(road.Points[3]->GetTransform().Up(), IsNear(Axis::Up, 1e-6f));
    DrawRoad& single = SceneObject::Create("Single").Add<DrawRoad>();
    single.Points = {Marker("E", {0, 3, 0})};
    // Turned away from the default beforehand, so that a reset of the rotation would show.
    single.Points[0]->GetTransform().SetEulerAngles({0, 45, 0});
    single.RefreshDirection();
    EXPECT_NEAR(single.Points[0]->GetTransform().EulerAngles().y, 45, 1e-3f);
}

TEST_F(Authoring, ADrawnRoadIsSavedAsTheGraphText) {
    DrawRoad& road = SceneObject::Create("Road").Add<DrawRoad>();
    road.Points = {Marker("A", {0, 0, 0}), Marker("B", {0, 0, 30})};
    auto& a = road.Points[0]->Add<Traffic::RoadPoint>();
    auto& b = road.Points[1]->Add<Traffic::RoadPoint>();
    a.AsignPoint();
    b.AsignPoint();
    a.RoadLinks.push_back({});
    // The link is made from the scene object of the other point and gets no width here; it is read
    // back below with a width of 1.
    a.RoadLinks[0].Asign(b.GetObject());
    road.Path = (DataFolder() / "roads" / "drawn.json").string();
    road.SaveToFile();
    const auto text = Engine::Files::ReadAll(road.Path);
    ASSERT_TRUE(text);
    // Read back through the parser and not compared as text, so the layout of the file is free to
    // change.
    const Traffic::RoadGraph read = Traffic::ReadRoadGraph(*text);
    ASSERT_EQ(read.Size(), 2u);
    EXPECT_EQ(read.Points()[1]->Point, Vec3(0, 0, 30));
    EXPECT_EQ(read.Points()[0]->RoadLinks[0].SpacerLineWidth, 1);
}

TEST_F(Authoring, UndoRemovesTheLastNodeAndHandsBackThePreviousOne) {
    TrafficPointClick& click = SceneObject::Create("Click").Add<TrafficPointClick>();
    SceneObject& vehicles = SceneObject::Create("VehicleNodes");
    SceneObject& first = vehicles.AddChild("Node 1");
    first.Add<Traffic::Node>();
    const Ref<SceneObject> earlier = Marker("Earlier", {});
    // A Ref to the node, since the plain reference could not be used to find out that the object
    // is gone.
    const Ref<SceneObject> placed = &first;
    click.tmpArray = {&first};
    click.CarsNode = earlier;
    click.CtrlZ();
    EXPECT_FALSE(placed) << "destroyed at once";
    EXPECT_TRUE(click.tmpArray.empty());
    // With no node left in the list there is none to hand back, so the earlier pick stays.
    EXPECT_EQ(click.CarsNode, earlier);
    EXPECT_FALSE(click.PedestrainNode);

    SceneObject& second = vehicles.AddChild("Node 2");
    SceneObject& third = vehicles.AddChild("Node 3");
    third.Add<Traffic::Node>().NodeLinks.push_back({second.Add<Traffic::Node>(), 1});
    click.tmpArray = {&second, &third};
    // Works on the last node in the list, which is the third, and empties its links without
    // removing the node.
    click.ClearLastLinks();
    EXPECT_TRUE(third.Find<Traffic::Node>()->NodeLinks.empty());
    click.CtrlZ();
    // Undo took away the third node, so the one before it in the list becomes the current car
    // node.
    EXPECT_EQ(click.CarsNode, &second);
    EXPECT_EQ(TrafficPointClick::Instance(), &click);
}

TEST_F(Authoring, TheClickInstanceIsMissedAloud) {
    EXPECT_FALSE(TrafficPointClick::Instance());
    // The text is matched exactly, so a change to the message has to be made here too.
    EXPECT_THAT(TakeErrors(), ElementsAre("TrafficManagerBCKP/TrafficPointClick отсутствует на сцене"));
}

TEST_F(Authoring, LinksAreMadeOnlyFromBothPicksAndDeletedFromTheEnd) {
    TrafficNodeClick& click = SceneObject::Create("Click").Add<TrafficNodeClick>();
    Traffic::Node& source = SceneObject::Create("Source").Add<Traffic::Node>();
    Traffic::Node& target = SceneObject::Create("Target").Add<Traffic::Node>();
    click.sourceNode = &source;
    click.sourceNodeIsSet = true;
    click.newLink.SpacerLineWidth = 2;
    // Only the source is picked, so nothing is linked and the pick is kept for the next try.
    click.CreateLink();
    EXPECT_TRUE(source.NodeLinks.empty());
    EXPECT_TRUE(click.sourceNodeIsSet);

    click.linkedNode = &target;
    click.linkedNodeIsSet = true;
    click.CreateLink();
    ASSERT_EQ(source.NodeLinks.size(), 1u);
    EXPECT_EQ(source.NodeLinks[0].Link, &target);
    EXPECT_EQ(source.NodeLinks[0].SpacerLineWidth, 2);
    EXPECT_TRUE(target.NodeLinks.empty()) << "one way until the preprocessor mends it";
    // A link that was made uses up both picks and resets newLink, so its width of 2 cannot slip
    // into the next link.
    EXPECT_FALSE(click.sourceNodeIsSet || click.linkedNodeIsSet);
    EXPECT_EQ(click.newLink.SpacerLineWidth, 0);
    // Taking the log also empties it, which is why the later check can expect exactly the two
    // messages of the deletions.
    EXPECT_THAT(TakeLog(Log::Level::Info), testing::Contains("New link added in: Source to: Target"));

    // Picked again, because CreateLink has cleared the pick. The source has one link, so the
    // second deletion finds none and only reports that.
    click.sourceNode = &source;
    click.sourceNodeIsSet = true;
    click.DeleteLink();
    click.DeleteLink();
    EXPECT_TRUE(source.NodeLinks.empty());
    EXPECT_THAT(TakeLog(Log::Level::Info),
                ElementsAre("Last link in: Sourcewas been deleted.", "Source don't have links."));
}

TEST_F(Authoring, FindLinkTakesTheLastLinkToTheNode) {
    Traffic::Node& a = SceneObject::Create("A").Add<Traffic::Node>();
    Traffic::Node& b = SceneObject::Create("B").Add<Traffic::Node>();
    // Two links lead to b, with widths 1 and 3; getting 3 shows that the later one wins.
    const std::vector<Traffic::NodeLink> links{{&b, 1}, {&a, 2}, {&b, 3}};
    ASSERT_TRUE(Traffic::NodeHelper::FindLink(links, b));
    EXPECT_EQ(Traffic::NodeHelper::FindLink(links, b)->SpacerLineWidth, 3);
    EXPECT_FALSE(Traffic::NodeHelper::FindLink({}, a));
}

}  // namespace
}  // namespace Game
