/*
 * Reads a node's outgoing links in their stored order; a null target stays in the list of linked
 * nodes.
 */
#include "game/vehicles/traffic/Node.h"

namespace Game::Traffic {

std::vector<Ref<Node>> Node::GetLinkedNodesList() const {
    std::vector<Ref<Node>> linked;
    linked.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks) linked.push_back(link.Link);
    return linked;
}

float Node::GetSpaceLineWidthToNode(const Node& toNode) const {
    for (const NodeLink& link : NodeLinks) {
        if (link.Link == &toNode) return link.SpacerLineWidth;
    }
    // Also the answer for a link whose spacer is 0.
    return 0;
}

}  // namespace Game::Traffic
