/*
 * Turns road graphs into JSON records and back, for both point types. Writing flattens the graph:
 * each point that can be reached becomes one top-level record, and links name their targets by id,
 * so loops in the road need no special care. Reading takes that form and also records nested
 * inside links. It makes the points first and collects the references, then resolves these once
 * all ids are known.
 */
#include "game/vehicles/traffic/RoadGraphText.h"

#include <map>

namespace Game::Save::Detail {

namespace {

using Engine::JsonArray;
using Engine::JsonObject;
using Engine::JsonValue;

template <class Point>
using Graph = Traffic::BasicRoadGraph<Point>;

JsonValue WriteVector(Vec3 v, Writer& writer) {
    return JsonObject{{"x", Stored<float>::Write(v.x, writer)},
                      {"y", Stored<float>::Write(v.y, writer)},
                      {"z", Stored<float>::Write(v.z, writer)}};
}

Vec3 ReadVector(const JsonValue& json, Reader& reader) {
    Vec3 v;
    if (const JsonValue* x = json.Find("x")) Stored<float>::Read(*x, v.x, reader);
    if (const JsonValue* y = json.Find("y")) Stored<float>::Read(*y, v.y, reader);
    if (const JsonValue* z = json.Find("z")) Stored<float>::Read(*z, v.z, reader);
    return v;
}

/// The listed points and, after them, every point that a link reaches, each once, in the order first met.
template <class Point>
std::vector<const Point*> AllPoints(const Graph<Point>& graph) {
    std::vector<const Point*> all;
    std::map<const Point*, bool> seen;
    for (const Ref<Point>& point : graph.Points()) {
        if (point && seen.emplace(point.Get(), true).second) all.push_back(point.Get());
    }
    // Counts by index because the loop appends to `all` while walking it, which would invalidate
    // iterators. Points found through links are visited in turn, so whole chains are followed
    // without recursion, and `seen` ends loops.
    for (std::size_t next = 0; next < all.size(); ++next) {
        for (const auto& link : all[next]->RoadLinks) {
            if (link.Link && seen.emplace(link.Link.Get(), true).second) all.push_back(link.Link.Get());
        }
    }
    return all;
}

/// Reads a graph's points in two passes, keeping its own list of records still to read rather than recursing into
/// records that hand-written text may nest.
template <class Point>
class GraphReader {
public:
    GraphReader(Graph<Point>& graph, Reader& reader) : graph(graph), reader(reader) {}

    // Creates the listed records, then works through `open` until no nested record is left, and
    // only then resolves ids. A reference may come before the record it names, so looking it up
    // any earlier could fail.
    void Read(const JsonArray& elements) {
        for (const JsonValue& element : elements) {
            if (element.IsNull()) continue;
            if (const JsonValue* reference = element.Find("$ref")) {
                listed.push_back(Id(*reference));
            } else {
                Point& point = Make(element);
                graph.List(&point);
            }
        }
        while (!open.empty()) {
            // Copies the entry before removing it, since `Members` may push further records onto
            // `open` and move its storage.
            auto [json, point] = open.back();
            open.pop_back();
            Members(*json, *point);
        }
        // `Find` throws on an unknown id, so a link is not silently left empty.
        for (auto& [point, slot, id] : links) point->RoadLinks[slot].Link = Find(id);
        for (const std::string& id : listed) graph.List(Find(id));
    }

private:
    // Numeric and text ids share one form, so 7 and "7" name the same point.
    static std::string Id(const JsonValue& id) { return id.IsInteger() ? std::to_string(id.AsInteger()) : id.AsText(); }

    Point& Make(const JsonValue& json) {
        const JsonValue* tag = json.AsObject().Find("$type");
        // A record without a type tag is accepted; a text tag must name exactly this graph's point
        // type.
        if (tag && tag->IsText() && tag->AsText() != StoredGraph<Point>::PointName()) {
            FailTypeTag(tag->AsText(), StoredGraph<Point>::PointName());
        }
        // The point exists before its members are read, so links can already hold its address. The
        // graph owns it separately on the heap, so the address stays good as more are added.
        Point& point = graph.AddUnlisted();
        // If an id occurs twice, the first record made with it keeps it.
        if (const JsonValue* id = json.Find("$id")) ids.emplace(Id(*id), &point);
        open.push_back({&json, &point});
        return point;
    }

    // Members missing from the text leave the point's defaults in place. Nested targets are only
    // created here; their own members wait in `open`.
    void Members(const JsonValue& json, Point& point) {
        if (const JsonValue* position = json.Find("Point")) point.Point = ReadVector(*position, reader);
        if (const JsonValue* lines = json.Find("LineCount")) Stored<int>::Read(*lines, point.LineCount, reader);
        if (const JsonValue* limit = json.Find("SpeedLimit")) Stored<float>::Read(*limit, point.SpeedLimit, reader);
        const JsonValue* roadLinks = json.Find("RoadLinks");
        if (!roadLinks || roadLinks->IsNull()) return;
        for (const JsonValue& entry : roadLinks->AsArray()) {
            // The link is added before its target is looked at, so an entry with a null or absent
            // target still keeps its spacer.
            auto& link = point.RoadLinks.emplace_back();
            if (const JsonValue* spacer = entry.Find("SpacerLineWidth")) {
                Stored<float>::Read(*spacer, link.SpacerLineWidth, reader);
            }
            const JsonValue* target = entry.Find("Link");
            if (!target || target->IsNull()) continue;
            if (const JsonValue* reference = target->Find("$ref")) {
                // Remembers the slot by index, because later entries can make `RoadLinks` grow and
                // move its links.
                links.push_back({&point, point.RoadLinks.size() - 1, Id(*reference)});
            } else {
                link.Link = &Make(*target);
            }
        }
    }

    Point* Find(const std::string& id) const {
        const auto found = ids.find(id);
        if (found == ids.end()) throw Engine::JsonError(fmt::format("No road point carries the \"$id\" \"{}\"", id));
        return found->second;
    }

    struct Pending {
        Point* Owner;
        std::size_t Slot;
        std::string Id;
    };

    Graph<Point>& graph;
    Reader& reader;
    std::map<std::string, Point*> ids;
    std::vector<std::pair<const JsonValue*, Point*>> open;
    std::vector<Pending> links;
    std::vector<std::string> listed;
};

}  // namespace

template <>
std::string StoredGraph<Traffic::RoadPoint>::PointName() {
    return "Game.Traffic.RoadPoint";
}

template <>
std::string StoredGraph<Traffic::PointGenerator::RoadPoint>::PointName() {
    return "Game.Traffic.PointGenerator+RoadPoint";
}

// Collects the points, numbers those that links refer to, then writes the records. With A, B and C
// listed and only A and C joined, A gets "1", C gets "2" and B has no id.
template <class Point>
JsonValue StoredGraph<Point>::Write(const Traffic::BasicRoadGraph<Point>& graph, Writer& writer) {
    const Nesting nesting(writer);
    const std::vector<const Point*> all = AllPoints(graph);
    // Only points that a link refers to need an id; they are numbered in the order they are written.
    std::map<const Point*, std::string> ids;
    for (const Point* point : all) {
        for (const auto& link : point->RoadLinks) {
            // Only marks the target; the number follows in the next loop, since a link can point
            // ahead to a record written later. `AllPoints` follows the same links, so each marked
            // point gets one.
            if (link.Link) ids.emplace(link.Link.Get(), std::string());
        }
    }
    int next = 0;
    for (const Point* point : all) {
        if (auto id = ids.find(point); id != ids.end()) id->second = std::to_string(++next);
    }
    JsonArray elements;
    elements.reserve(all.size());
    for (const Point* point : all) {
        JsonObject record;
        if (auto id = ids.find(point); id != ids.end()) record.Append("$id", id->second);
        record.Append("Point", WriteVector(point->Point, writer));
        JsonArray links;
        for (const auto& link : point->RoadLinks) {
            // A link to a point that is gone has nothing left to refer to.
            if (!link.Link) continue;
            links.push_back(JsonObject{{"Link", JsonObject{{"$ref", ids.at(link.Link.Get())}}},
                                       {"SpacerLineWidth", Stored<float>::Write(link.SpacerLineWidth, writer)}});
        }
        record.Append("RoadLinks", std::move(links));
        record.Append("LineCount", Stored<int>::Write(point->LineCount, writer));
        record.Append("SpeedLimit", Stored<float>::Write(point->SpeedLimit, writer));
        elements.push_back(std::move(record));
    }
    return elements;
}

template <class Point>
void StoredGraph<Point>::Read(const JsonValue& json, Traffic::BasicRoadGraph<Point>& graph, Reader& reader) {
    // Drops what the graph held, so reading replaces rather than adds; points shared with a copy
    // of the graph live on there.
    graph = {};
    GraphReader<Point>(graph, reader).Read(json.AsArray());
}

// The template bodies are in this source file, so each point type that others read or write must
// be instantiated here.
template struct StoredGraph<Traffic::RoadPoint>;
template struct StoredGraph<Traffic::PointGenerator::RoadPoint>;

}  // namespace Game::Save::Detail
