/*
 * Checks the text form of road graphs by writing graphs out, reading text in and comparing the
 * results. The plain tests cover the exact output, a long round trip, hand-written input and
 * rejected input, all without a scene. The fixture tests start from scene objects instead, and the
 * last one goes through the preprocessor's own record type before it reaches the ordinary writer
 * and reader. Links are pointers, so Shape turns them into list indices before two graphs are
 * compared.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/vehicles/traffic/RoadGraphText.h"
#include "game/vehicles/traffic/RoadMapPreprocessor.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using testing::HasSubstr;

/// The links of each point as indices into the graph's list.
std::vector<std::vector<std::pair<std::size_t, float>>> Shape(const RoadGraph& graph) {
    // Addresses differ between two graphs, so each point first gets its place in the list. A link
    // from the first point to the second then reads as index 1 in both graphs.
    std::map<const RoadPoint*, std::size_t> index;
    for (std::size_t i = 0; i < graph.Size(); ++i) index[graph.Points()[i].Get()] = i;
    std::vector<std::vector<std::pair<std::size_t, float>>> shape;
    for (const auto& point : graph.Points()) {
        auto& links = shape.emplace_back();
        // Looking up with at throws if a link leads to a point outside the list, so this helper
        // suits graphs whose links all stay inside.
        for (const auto& link : point->RoadLinks) links.emplace_back(index.at(link.Link.Get()), link.SpacerLineWidth);
    }
    return shape;
}

// The comparison is on the whole string, so key order, the ".0" on whole numbers, ids counted from
// 1 in list order and the type tag after the content are all fixed here. A change to any of them
// breaks this test even if the reader still copes.
TEST(RoadGraphText, IsAFlatTaggedArrayOfPointsThatReferToEachOther) {
    RoadGraph graph;
    RoadPoint& a = graph.Add({1, 0, 2.5f}, 2);
    RoadPoint& b = graph.Add({0.1f, 0, -4}, 1);
    a.SpeedLimit = b.SpeedLimit = 30;
    // One Join makes links in both directions, which is why each expected record refers to the
    // other with the same width of 1.
    RoadGraph::Join(a, b, 1);
    EXPECT_EQ(
        WriteRoadGraph(graph),
        R"({"$content":[)"
        R"({"$id":"1","Point":{"x":1.0,"y":0.0,"z":2.5},"RoadLinks":[{"Link":{"$ref":"2"},"SpacerLineWidth":1.0}],)"
        R"("LineCount":2,"SpeedLimit":30.0},)"
        R"({"$id":"2","Point":{"x":0.1,"y":0.0,"z":-4.0},"RoadLinks":[{"Link":{"$ref":"1"},"SpacerLineWidth":1.0}],)"
        R"("LineCount":1,"SpeedLimit":30.0}],"$type":"Game.Traffic.RoadPoint[]"})");
}

// Code that followed links recursively would go 5000 levels deep on this chain. The flat list with
// references keeps the depth independent of the length.
TEST(RoadGraphText, AGraphFarLongerThanAnyNestingSurvivesARoundTrip) {
    RoadGraph chain;
    constexpr int count = 5000;
    RoadPoint* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        // Lane counts alternate from 1, so the point at index 8 has 1 + 8 % 2 = 1 lane, as checked
        // below. The pointer to the previous point is used after this call, so adding a point must
        // leave earlier ones at their addresses.
        RoadPoint& point = chain.Add({0, 0, 30.0f * static_cast<float>(i)}, 1 + i % 2);
        if (previous) RoadGraph::Join(*previous, point, 0.25f);
        previous = &point;
    }
    chain.Points()[5]->SpeedLimit = 25;
    const RoadGraph read = ReadRoadGraph(WriteRoadGraph(chain));
    ASSERT_EQ(read.Size(), chain.Size());
    EXPECT_EQ(Shape(read), Shape(chain));
    EXPECT_EQ(read.Points()[7]->Point, chain.Points()[7]->Point);
    EXPECT_EQ(read.Points()[8]->LineCount, 1);
    EXPECT_EQ(read.Points()[5]->SpeedLimit, 25);
    // No limit was set on this point, and the largest float has to come through the text as
    // exactly that value.
    EXPECT_EQ(read.Points()[6]->SpeedLimit, std::numeric_limits<float>::max());
}

TEST(RoadGraphText, ReadsReferencesForwardAndRecordsWrittenInsideLinks) {
    // Hand-written: the first point links to one further on, and to one written in full inside its link.
    const RoadGraph graph = ReadRoadGraph(R"({"$type": "Game.Traffic.RoadPoint[]", "$content": [
        {"Point": {"x": 1, "y": 0, "z": 0}, "LineCount": 1, "RoadLinks": [
            {"Link": {"$ref": "7"}, "SpacerLineWidth": 0.5},
            {"Link": {"$id": "9", "Point": {"x": 5, "y": 0, "z": 5}, "RoadLinks": []}}]},
        {"$id": "7", "Point": {"x": 2, "y": 0, "z": 0}, "RoadLinks": [{"Link": {"$ref": "9"}}]}]})");
    // Record 9 is written inside a link, so it can be reached but is not listed: two entries, not
    // three.
    ASSERT_EQ(graph.Size(), 2u);
    const RoadPoint& first = *graph.Points()[0];
    ASSERT_EQ(first.RoadLinks.size(), 2u);
    EXPECT_EQ(first.RoadLinks[0].Link, graph.Points()[1]);
    EXPECT_EQ(first.RoadLinks[0].SpacerLineWidth, 0.5f);
    EXPECT_EQ(first.RoadLinks[1].Link->Point, Vec3(5, 0, 5));
    // Both links must lead to one object. A copy made for the second reference would pass a check
    // of the position but fail this one.
    EXPECT_EQ(graph.Points()[1]->RoadLinks[0].Link, first.RoadLinks[1].Link);
}

TEST(RoadGraphText, RejectsOtherTypesBrokenReferencesAndBadText) {
    EXPECT_THROW(ReadRoadGraph(R"({"$content":[1,2],"$type":"System.Int32[]"})"), Save::StoredTypeError);
    // The array is empty, so the type name alone must cause the refusal. This is the name the
    // preprocessor writes, which keeps its records from being read as road points directly.
    EXPECT_THROW(ReadRoadGraph(R"({"$content":[],"$type":"Game.Traffic.PointGenerator+RoadPoint[]"})"),
                 Save::StoredTypeError);
    EXPECT_THROW(
        ReadRoadGraph(R"({"$content":[{"RoadLinks":[{"Link":{"$ref":"3"}}]}],"$type":"Game.Traffic.RoadPoint[]"})"),
        Engine::JsonError);
    EXPECT_THROW(ReadRoadGraph(R"({"$content":[{"Point":)"), Engine::JsonError);
    // A JSON null is accepted and gives an empty graph, unlike the cut-off text above.
    EXPECT_EQ(ReadRoadGraph("null").Size(), 0u);
}

class RoadGraphScene : public Harness::WorldTest {};

TEST_F(RoadGraphScene, ScenePointsAreWrittenWithWhatTheyReachAndWithoutLinksToNothing) {
    RoadPoint& a = SceneObject::Create("A").Add<RoadPoint>();
    RoadPoint& b = SceneObject::Create("B").Add<RoadPoint>();
    RoadPoint& gone = SceneObject::Create("Gone").Add<RoadPoint>();
    a.RoadLinks = {{&b, 1}, {&gone, 1}};
    b.RoadLinks = {{&a, 1}};
    // The link to this point stays in a's list after the point is destroyed, so the writer has to
    // leave it out: a has two links here and one after reading.
    DestroyNow(gone.GetObject());
    // Only a is listed; b comes along as the point its link reaches.
    const RoadGraph read = ReadRoadGraph(WriteRoadGraph(RoadGraph({&a})));
    ASSERT_EQ(read.Size(), 2u);
    EXPECT_EQ(read.Points()[0]->RoadLinks.size(), 1u);
    EXPECT_EQ(read.Points()[0]->RoadLinks[0].Link, read.Points()[1]);
}

TEST_F(RoadGraphScene, ThePreprocessorWritesItsSplitRecordsInTheirOwnTypeAndReadsThemBack) {
    RoadMapPreprocessor& preprocessor = SceneObject::Create("Roads").Add<RoadMapPreprocessor>();
    Node& node = SceneObject::Create("Node").Add<Node>();
    // With no nodes the result is an empty string, not the text of an empty array.
    EXPECT_EQ(preprocessor.PrebuildRoadPoints({}), "");
    auto& a = preprocessor.MakeRecord({0, 0, 0}, 1, 40);
    // The stretch of 120 is cut into thirds, which adds two records to the two made here. That
    // gives the four expected below, the last at z = 80.
    auto& b = preprocessor.MakeRecord({0, 0, 120}, 1, 40);
    RecordGraph::Join(a, b, 0.5f);
    const std::string text = preprocessor.PrebuildRoadPoints({&node});
    EXPECT_THAT(text, HasSubstr(R"("$type":"Game.Traffic.PointGenerator+RoadPoint[]")"));
    const RecordGraph records = RoadMapPreprocessor::Decoder(text);
    ASSERT_EQ(records.Size(), 4u);
    EXPECT_EQ(records.Points()[3]->Point, Vec3(0, 0, 80));
    const RoadGraph roads = RoadMapPreprocessor::AsRoadGraph(records.Points());
    // All four records must survive the change of type and a second trip, this time through the
    // road graph's own writer and reader.
    EXPECT_EQ(ReadRoadGraph(WriteRoadGraph(roads)).Size(), 4u);
}

}  // namespace
}  // namespace Game::Traffic
