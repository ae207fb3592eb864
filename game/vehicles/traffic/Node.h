#pragma once

#include <vector>

#include "game/Game.h"

namespace Game::Traffic {

class Node;

struct NodeLink {
    Ref<Node> Link;
    float SpacerLineWidth = 0;  ///< Metres between the segment's centre line and its first lane.
};

/// A node of the graph that designers build by hand, from which the road point records are made.
class Node : public Component {
public:
    int LineCount = 1;                ///< Lanes per direction.
    float SpeedLimit = Infinity;      ///< km/h; infinity means none.
    float DebugSize = 10;             ///< Metres, of the marker shown while editing.
    Color DebugColor{1, 1, 0, 0.5f};  ///< Of the marker shown while editing.
    std::vector<Ref<Node>> Links;     ///< The links' older form, without spacers.
    std::vector<NodeLink> NodeLinks;

    /// The target of each of `NodeLinks`, in order.
    std::vector<Ref<Node>> GetLinkedNodesList() const;

    /// The spacer of the first link to `toNode`, or 0.
    float GetSpaceLineWidthToNode(const Node& toNode) const;
};

}  // namespace Game::Traffic
