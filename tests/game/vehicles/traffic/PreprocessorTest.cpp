/*
 * Checks the steps that turn hand-placed nodes into road records. CureNodes repairs the links
 * between nodes, NodeBypass walks them and makes a linked record for each node reached, and
 * RoadPointDistanceBypass cuts long segments into pieces. AssignLinkPoint then copies data from
 * scene records onto the made ones. The steps share the Mynodes list, whose order the tests rely
 * on to find records by index.
 */
#include <limits>

#include <gmock/gmock.h>

#include "game/vehicles/traffic/RoadMapPreprocessor.h"
#include "tests/support/WorldTest.h"

namespace Game::Traffic {
namespace {

using Harness::IsNear;
using Record = RoadMapPreprocessor::Record;

class Preprocessor : public Harness::WorldTest {
protected:
    RoadMapPreprocessor& preprocessor = SceneObject::Create("Roads").Add<RoadMapPreprocessor>();

    Node& MakeNode(std::string name) { return SceneObject::Create(std::move(name)).Add<Node>(); }

    static void Link(Record& a, Record& b, float spacer) {
        a.RoadLinks.push_back({&b, spacer});
        b.RoadLinks.push_back({&a, spacer});
    }
};

TEST_F(Preprocessor, ALongSegmentIsSplitIntoEqualPieces) {
    Record& a = preprocessor.MakeRecord({0, 0, 0}, 2, 30);
    Record& b = preprocessor.MakeRecord({0, 0, 120}, 2, 30);
    a.RoadLinks.push_back({&b, 1});
    b.RoadLinks.push_back({&a, 2});
    preprocessor.RoadPointDistanceBypass(a);
    // The second call, from the other end, must find the segment already cut and add nothing, so
    // four records remain.
    preprocessor.RoadPointDistanceBypass(b);

    ASSERT_EQ(preprocessor.Mynodes.size(), 4u);
    const Record& first = *preprocessor.Mynodes[2];
    const Record& second = *preprocessor.Mynodes[3];
    // Pieces may be at most 50 m long, so 120 m needs three of 40 m each.
    EXPECT_THAT(first.Point, IsNear({0, 0, 40}));
    EXPECT_THAT(second.Point, IsNear({0, 0, 80}));
    EXPECT_EQ(first.LineCount, 2);
    // New points inherit the lane count but not the limit of 30; the largest float means no limit.
    EXPECT_EQ(first.SpeedLimit, std::numeric_limits<float>::max());
    // The chain runs a, first, second, b both ways, and the new pieces take the mean spacer.
    EXPECT_EQ(a.RoadLinks[0].Link, &first);
    EXPECT_EQ(a.RoadLinks[0].SpacerLineWidth, 1);
    ASSERT_EQ(first.RoadLinks.size(), 2u);
    EXPECT_EQ(first.RoadLinks[0].Link, &a);
    EXPECT_EQ(first.RoadLinks[1].Link, &second);
    EXPECT_EQ(second.RoadLinks[0].Link, &first);
    EXPECT_EQ(second.RoadLinks[1].Link, &b);
    EXPECT_EQ(first.RoadLinks[1].SpacerLineWidth, 1.5f);
    EXPECT_EQ(b.RoadLinks[0].Link, &second);
}

TEST_F(Preprocessor, ASegmentOfTheLongestLengthStaysWhole) {
    Record& a = preprocessor.MakeRecord({0, 0, 0}, 1, 30);
    Record& b = preprocessor.MakeRecord({50, 0, 0}, 1, 30);
    Link(a, b, 0);
    // Walks a copy of the list, because splitting appends to Mynodes and would invalidate the
    // loop's iterators.
    for (const Ref<Record>& record : std::vector(preprocessor.Mynodes)) preprocessor.RoadPointDistanceBypass(*record);
    EXPECT_EQ(preprocessor.Mynodes.size(), 2u);
    EXPECT_EQ(a.RoadLinks[0].Link, &b);
}

TEST_F(Preprocessor, CuringDropsBadLinksAndMakesTheRestMutual) {
    Node& a = MakeNode("A");
    Node& b = MakeNode("B");
    Node& gone = MakeNode("Gone");
    // One link to itself, one to a node about to be destroyed and one good link, which alone
    // should survive.
    a.NodeLinks = {{&a, 1}, {&gone, 1}, {&b, 2.5f}};
    DestroyNow(gone.GetObject());
    RoadMapPreprocessor::CureNodes({&a, &b});
    ASSERT_EQ(a.NodeLinks.size(), 1u);
    EXPECT_EQ(a.NodeLinks[0].Link, &b);
    ASSERT_EQ(b.NodeLinks.size(), 1u);
    EXPECT_EQ(b.NodeLinks[0].Link, &a);
    // B listed nothing itself, so its new link back takes the spacer from A's side.
    EXPECT_EQ(b.NodeLinks[0].SpacerLineWidth, 2.5f);
}

TEST_F(Preprocessor, TheNodeWalkLinksRecordsAsTheNodesAreLinkedHoweverLongTheChain) {
    // Far deeper than a walk that recurses could go.
    constexpr int count = 50000;
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) nodes.push_back(&MakeNode("N"));
    // Only forward links are set here; CureNodes adds the ones back, each behind the node's own
    // forward link.
    for (int i = 0; i + 1 < count; ++i) nodes[i]->NodeLinks.push_back({nodes[i + 1], 0.5f});
    MakeNode("Alone").SpeedLimit = 40;  // Without links it gets no record.
    RoadMapPreprocessor::CureNodes(nodes);
    // Starts from one node only, so the record count below also proves that the walk reached the
    // entire chain.
    preprocessor.NodeBypass(*nodes[0]);

    ASSERT_EQ(preprocessor.Mynodes.size(), static_cast<std::size_t>(count));
    const Record& start = *preprocessor.Mynodes[0];
    const Record& next = *preprocessor.Mynodes[1];
    EXPECT_EQ(start.SpeedLimit, std::numeric_limits<float>::max());
    EXPECT_EQ(start.LineCount, 1);
    ASSERT_EQ(start.RoadLinks.size(), 1u);
    EXPECT_EQ(start.RoadLinks[0].Link, &next);
    EXPECT_EQ(start.RoadLinks[0].SpacerLineWidth, 0.5f);
    ASSERT_EQ(next.RoadLinks.size(), 2u);
    EXPECT_EQ(next.RoadLinks[1].Link, &start);
    EXPECT_EQ(preprocessor.Mynodes.back()->RoadLinks.size(), 1u);
}

TEST_F(Preprocessor, PositionsComeFromTheSceneRecordsUpToThreeLinksAway) {
    // A chain of five scene records and the matching chain of made records.
    std::vector<std::shared_ptr<Record>> scene;
    // The vector owns the scene records and must outlive the generator, which is given a raw
    // pointer to the first.
    for (int i = 0; i < 5; ++i) {
        scene.push_back(std::make_shared<Record>());
        scene.back()->Point = {0, 0, 10.0f * static_cast<float>(i)};
        preprocessor.MakeRecord({}, 3, 60);
    }
    // Both chains are linked in the same way, so the two can be followed side by side, link by
    // link.
    for (int i = 0; i + 1 < 5; ++i) {
        scene[i]->RoadLinks.push_back({scene[i + 1].get(), 0});
        preprocessor.Mynodes[i]->RoadLinks.push_back({preprocessor.Mynodes[i + 1], 0});
    }
    PointGenerator& generator = SceneObject::Create("Generator").Add<PointGenerator>();
    generator.roadpoint = scene[0].get();
    preprocessor.PointGen = {&generator};
    preprocessor.AssignLinkPoint();
    EXPECT_THAT(preprocessor.Mynodes[3]->Point, IsNear({0, 0, 30}));
    // Lane count and speed limit are replaced together with the position, so the 3 and 60 given
    // above are gone.
    EXPECT_EQ(preprocessor.Mynodes[3]->LineCount, 1);
    EXPECT_EQ(preprocessor.Mynodes[3]->SpeedLimit, 15);
    // Four links from the start is out of reach, so this record keeps the origin and its 3 lanes.
    EXPECT_THAT(preprocessor.Mynodes[4]->Point, IsNear({0, 0, 0}));
    EXPECT_EQ(preprocessor.Mynodes[4]->LineCount, 3);
}

}  // namespace
}  // namespace Game::Traffic
