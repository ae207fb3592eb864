#pragma once

#include <limits>
#include <vector>

#include "game/Game.h"

namespace Game::Traffic {

/// Holds one road point record while a hand-built node graph is turned into the graph text.
class PointGenerator : public Component {
public:
    class RoadPoint;

    /// A segment of a record, to the record at its other end.
    struct RoadLink {
        Ref<RoadPoint> Link;
        float SpacerLineWidth = 0;  ///< Metres, as on the traffic graph's links.
    };

    /// The same record as the traffic graph's road point, as plain data. Records link to each other weakly; their
    /// owner keeps them.
    class RoadPoint : public Tracked {
    public:
        Vec3 Point;  ///< World position, metres.
        std::vector<RoadLink> RoadLinks;
        int LineCount = 0;
        float SpeedLimit = std::numeric_limits<float>::max();  ///< km/h; the maximum means none.

        /// The spacer of the first link to `toNode`, or 0.
        float GetSpaceLineWidthToNode(const RoadPoint& toNode) const;
    };

    Ref<RoadPoint> roadpoint;
};

}  // namespace Game::Traffic
