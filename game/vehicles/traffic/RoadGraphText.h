#pragma once

#include <string>
#include <string_view>

#include "game/core/save/MerrovanSerializier.h"
#include "game/vehicles/traffic/RoadGraph.h"

// A graph is stored as the value text of an array of its points. Every point is written in full once, as an element
// of that array, and every link refers to its point by "$id" and "$ref", so that the text stays flat however long the
// roads run: written the ordinary way, each point would hold the next one inside it, deeper than any reader goes.
// Reading makes all the points first and links them in a second pass, so a link may refer to a point further on.
// Points that links reach but the graph does not list are written after the listed ones.
namespace Game::Save {

namespace Detail {

template <class Point>
struct StoredGraph {
    static constexpr bool IsObject = false;
    static constexpr bool MayShare = false;
    static std::string PointName();
    static std::string TypeName() { return PointName() + "[]"; }
    static bool Accepts(std::string_view name) {
        return name == TypeName() || name == GenericName("System.Collections.Generic.List`1", {PointName()});
    }
    static Engine::JsonValue Write(const Traffic::BasicRoadGraph<Point>& graph, Writer& writer);
    static void Read(const Engine::JsonValue& json, Traffic::BasicRoadGraph<Point>& graph, Reader& reader);
};

}  // namespace Detail

template <>
struct Stored<Traffic::RoadGraph> : Detail::StoredGraph<Traffic::RoadPoint> {};
template <>
struct Stored<Traffic::RecordGraph> : Detail::StoredGraph<Traffic::PointGenerator::RoadPoint> {};

}  // namespace Game::Save

namespace Game::Traffic {

/// The graph text of the points, for the traffic manager.
inline std::string WriteRoadGraph(const RoadGraph& graph) {
    return MerrovanSerializier::JSONSerialize(graph);
}

/// Throws `Engine::JsonError` for text that does not parse or holds a broken graph, and `Save::StoredTypeError` for
/// text that holds anything but an array of road points.
inline RoadGraph ReadRoadGraph(std::string_view text) {
    return MerrovanSerializier::JSONDeserialize<RoadGraph>(text);
}

}  // namespace Game::Traffic
