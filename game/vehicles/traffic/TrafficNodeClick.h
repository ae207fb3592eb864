#pragma once

#include <string>
#include <vector>

#include "game/vehicles/traffic/Node.h"

namespace Game {

/// Adds and removes links of the hand-built node graph, between a source and a target node that the designer picks.
class TrafficNodeClick : public Component {
public:
    bool isWork = false;
    Ref<Traffic::Node> sourceNode, linkedNode;
    bool sourceNodeIsSet = false, linkedNodeIsSet = false;
    Traffic::NodeLink newLink;                      ///< The link being put together; its spacer is the designer's.
    std::string linkNodes, clearNodes, deleteLink;  ///< Button captions.

    /// Adds a one-way link from the source to the target once both are picked, then forgets the picks.
    void CreateLink();
    void ClearSources();
    /// Removes the source's last link.
    void DeleteLink();
};

}  // namespace Game

/// Operations on the links of hand-built nodes.
namespace Game::Traffic::NodeHelper {

/// The entry that leads to `node`, the last of them when several do; null for none.
const NodeLink* FindLink(const std::vector<NodeLink>& links, const Node& node);

}  // namespace Game::Traffic::NodeHelper
