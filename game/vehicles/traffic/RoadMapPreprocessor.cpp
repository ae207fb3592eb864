/*
 * Builds road records in stages: cure the nodes, walk them into records, take positions from scene
 * records, then split long segments and write the text. The stages share `Mynodes`, whose order
 * pairs it with `PointGen`, and link slots, whose order pairs a record's links with its node's.
 * Splitting measures distances, so positions have to be in place before it.
 */
#include "game/vehicles/traffic/RoadMapPreprocessor.h"

#include <algorithm>
#include <limits>

#include "game/vehicles/traffic/RoadGraphText.h"

namespace Game::Traffic {

void RoadMapPreprocessor::CureNodes(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& nodeRef : nodes) {
        Node& node = *nodeRef;
        std::vector<std::size_t> doomed;
        for (std::size_t i = 0; i < node.NodeLinks.size(); ++i) {
            const Ref<Node>& target = node.NodeLinks[i].Link;
            if (!target || target == &node) doomed.push_back(i);
        }
        // Erased from the back, so that the indices still to come stay right: with 1 and 3 doomed,
        // 3 goes first and 1 still names the same link.
        for (auto i = doomed.rbegin(); i != doomed.rend(); ++i) {
            node.NodeLinks.erase(node.NodeLinks.begin() + static_cast<std::ptrdiff_t>(*i));
        }
        for (const NodeLink& link : node.NodeLinks) {
            Node& target = *link.Link;
            const bool linksBack =
                std::ranges::any_of(target.NodeLinks, [&](const NodeLink& back) { return back.Link == &node; });
            // Self links are gone by now, so this grows another node's list and not the one being
            // looped over.
            if (!linksBack) target.NodeLinks.push_back({&node, link.SpacerLineWidth});
        }
    }
}

RoadMapPreprocessor::Record& RoadMapPreprocessor::MakeRecord(Vec3 position, int lineCount, float speedLimit) {
    auto record = std::make_shared<Record>();
    record->Point = position;
    record->LineCount = lineCount;
    record->SpeedLimit = speedLimit;
    // Growing the vector moves the pointers, not the records, so references handed out earlier
    // stay valid.
    records.push_back(record);
    Mynodes.emplace_back(record.get());
    return *record;
}

void RoadMapPreprocessor::NodeBypass(Node& start) {
    // The walk keeps its own stack, since a city's graph is deeper than the program's. Records are made in the
    // order a recursive walk would visit the nodes, and linked once they all exist.
    std::vector<Ref<Node>> open{&start};
    std::vector<Ref<Node>> made;
    while (!open.empty()) {
        const Ref<Node> node = open.back();
        open.pop_back();
        // A node can be stacked more than once before its turn, so it is checked when taken off.
        if (!node || recordOfNode.contains(node) || node->NodeLinks.empty()) continue;
        const float limit = node->SpeedLimit == Infinity ? std::numeric_limits<float>::max() : node->SpeedLimit;
        Record& record = MakeRecord({}, node->LineCount, limit);
        // One slot per link, in link order; a slot whose target gets no record stays empty, and
        // later steps skip it.
        record.RoadLinks.resize(node->NodeLinks.size());
        recordOfNode.emplace(node, &record);
        made.push_back(node);
        const std::vector<Ref<Node>> linked = node->GetLinkedNodesList();
        // Pushed in reverse, so that the first link is taken next.
        for (auto next = linked.rbegin(); next != linked.rend(); ++next) open.push_back(*next);
    }
    for (const Ref<Node>& node : made) {
        Record& record = *recordOfNode.at(node);
        const std::vector<Ref<Node>> linked = node->GetLinkedNodesList();
        for (std::size_t i = 0; i < linked.size(); ++i) {
            const auto target = recordOfNode.find(linked[i]);
            if (target == recordOfNode.end()) continue;
            record.RoadLinks[i] = {target->second, node->GetSpaceLineWidthToNode(*linked[i])};
        }
    }
}

void RoadMapPreprocessor::AssignLinkPoint() {
    const std::size_t count = std::min(PointGen.size(), Mynodes.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (PointGen[i] && PointGen[i]->roadpoint && Mynodes[i]) CopyPositions(*PointGen[i]->roadpoint, *Mynodes[i], 0);
    }
}

// Pairs links slot by slot. The depth limit also ends the recursion, as two-way links lead
// straight back.
void RoadMapPreprocessor::CopyPositions(const Record& from, Record& to, int depth) {
    to.Point = from.Point;
    to.LineCount = 1;
    to.SpeedLimit = 15;
    if (depth == 3) return;
    const std::size_t count = std::min(from.RoadLinks.size(), to.RoadLinks.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (from.RoadLinks[k].Link && to.RoadLinks[k].Link) {
            CopyPositions(*from.RoadLinks[k].Link, *to.RoadLinks[k].Link, depth + 1);
        }
    }
}

void RoadMapPreprocessor::RoadPointDistanceBypass(Record& rp) {
    if (!visited.insert(&rp).second) return;
    for (std::size_t slot = 0; slot < rp.RoadLinks.size(); ++slot) {
        const Ref<Record> target = rp.RoadLinks[slot].Link;
        // A two-way segment is split once, from the end reached first; `Split` mends the other
        // end's link.
        if (!target || visited.contains(target)) continue;
        if (Distance(rp.Point, target->Point) > NodesMaxDistance) Split(rp, slot);
    }
}

void RoadMapPreprocessor::Split(Record& rp, std::size_t slot) {
    Record& target = *rp.RoadLinks[slot].Link;
    const float distance = Distance(rp.Point, target.Point);
    // The number of points to insert, at least 1 for a segment over the limit: 120 m at a limit of
    // 50 gives 2, at 40 and 80 m, and so three segments of 40 m.
    const int pieces = static_cast<int>(std::floor(distance / NodesMaxDistance));
    const Vec3 direction = Normalized(target.Point - rp.Point);
    const float spacer = (target.GetSpaceLineWidthToNode(rp) + rp.GetSpaceLineWidthToNode(target)) / 2;

    Ref<Record> previous = &rp;
    for (int j = 1; j <= pieces; ++j) {
        const Vec3 position =
            rp.Point + direction * (distance / static_cast<float>(pieces + 1) * static_cast<float>(j));
        Record& inserted = MakeRecord(position, rp.LineCount, std::numeric_limits<float>::max());
        visited.insert(&inserted);
        // Slot 0 leads back and slot 1 on; slot 1 points at the target until the next piece takes
        // its place.
        inserted.RoadLinks = {{previous, spacer}, {&target, spacer}};
        if (previous == &rp) {
            rp.RoadLinks[slot].Link = &inserted;
        } else {
            previous->RoadLinks[1].Link = &inserted;
        }
        previous = &inserted;
    }
    for (PointGenerator::RoadLink& back : target.RoadLinks) {
        if (back.Link == &rp) {
            back.Link = previous;
            break;
        }
    }
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Ref<Node>>& nodes) {
    if (nodes.empty()) return {};
    visited.clear();
    // A copy, since splitting appends to `Mynodes`, which would break a loop over it.
    const std::vector<Ref<Record>> made = Mynodes;
    for (const Ref<Record>& record : made) RoadPointDistanceBypass(*record);
    return MerrovanSerializier::JSONSerialize(RecordGraph(Mynodes));
}

RecordGraph RoadMapPreprocessor::Decoder(std::string_view text) {
    return MerrovanSerializier::JSONDeserialize<RecordGraph>(text);
}

RoadGraph RoadMapPreprocessor::AsRoadGraph(const std::vector<Ref<Record>>& records) {
    RoadGraph graph;
    std::map<Ref<Record>, RoadPoint*> pointOf;
    for (const Ref<Record>& record : records) {
        RoadPoint& point = graph.Add(record->Point, record->LineCount);
        point.SpeedLimit = record->SpeedLimit;
        // These addresses are used after more points are added, so `Add` must not move earlier
        // ones.
        pointOf.emplace(record, &point);
    }
    for (const Ref<Record>& record : records) {
        RoadPoint& point = *pointOf.at(record);
        for (const PointGenerator::RoadLink& link : record->RoadLinks) {
            const auto target = pointOf.find(link.Link);
            // Empty links and links to records outside the list are dropped.
            if (target != pointOf.end()) point.RoadLinks.push_back({target->second, link.SpacerLineWidth});
        }
    }
    return graph;
}

}  // namespace Game::Traffic
