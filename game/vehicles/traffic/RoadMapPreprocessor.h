#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/vehicles/traffic/Node.h"
#include "game/vehicles/traffic/PointGenerator.h"
#include "game/vehicles/traffic/RoadGraph.h"

namespace Game::Traffic {

/// Turns a node graph built by hand into road point records, and splits segments that are too long to drive as
/// one lane. It works while the city is made, never while it is played.
class RoadMapPreprocessor : public Component {
public:
    using Record = PointGenerator::RoadPoint;

    static inline float NodesMaxDistance = 50;  ///< Metres; longer segments are split.

    std::vector<Ref<PointGenerator>> PointGen;  ///< Scene records whose positions `AssignLinkPoint` copies.
    std::vector<Ref<Record>> Mynodes;           ///< The records made so far, in the order they were made.

    /// Drops links to nothing and to the node itself, and adds the way back to every one-way link.
    static void CureNodes(const std::vector<Ref<Node>>& nodes);

    /// Makes a record for every node reachable from `node` that has links, depth first, and links the records as
    /// the nodes are linked. Positions are left for `AssignLinkPoint`.
    void NodeBypass(Node& node);

    /// Copies the positions of each scene record and of those up to three links away into the records at the same
    /// places, and gives each of those one lane and a limit of 15 km/h.
    void AssignLinkPoint();

    /// Splits each segment of `rp` longer than `NodesMaxDistance` into equal pieces, unless its far end was done.
    void RoadPointDistanceBypass(Record& rp);

    /// Splits every record's long segments and writes the records as a graph text of their own type; empty text
    /// for no nodes.
    std::string PrebuildRoadPoints(const std::vector<Ref<Node>>& nodes);

    /// The records that a text of `PrebuildRoadPoints` holds. Throws as `ReadRoadGraph` does.
    static RecordGraph Decoder(std::string_view text);

    /// The records as traffic points, in the same order and with the same links.
    static RoadGraph AsRoadGraph(const std::vector<Ref<Record>>& records);

    /// Makes a record that this preprocessor keeps, listed last in `Mynodes`.
    Record& MakeRecord(Vec3 position, int lineCount, float speedLimit);

    void Rebuild() {}

private:
    void CopyPositions(const Record& from, Record& to, int depth);
    void Split(Record& rp, std::size_t slot);

    std::vector<std::shared_ptr<Record>> records;  ///< Owners of everything in `Mynodes`.
    std::map<Ref<Node>, Ref<Record>> recordOfNode;
    std::set<Ref<Record>> visited;
};

}  // namespace Game::Traffic
