/*
 * Edits the one-way links of hand-built nodes and looks links up by their target. CreateLink needs
 * both picks and clears them afterwards, while DeleteLink needs only the source and keeps it, so
 * repeated calls remove links from newest to oldest.
 */
#include "game/vehicles/traffic/TrafficNodeClick.h"

#include "engine/core/Log.h"

namespace Game {

void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet) return;
    newLink.Link = linkedNode;
    sourceNode->NodeLinks.push_back(newLink);
    Log::Info("New link added in: {} to: {}", sourceNode->Name(), linkedNode->Name());
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNode = nullptr;
    linkedNode = nullptr;
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    newLink = {};
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet) return;
    if (sourceNode->NodeLinks.empty()) {
        Log::Info("{} don't have links.", sourceNode->Name());
        return;
    }
    sourceNode->NodeLinks.pop_back();
    Log::Info("Last link in: {}was been deleted.", sourceNode->Name());
}

}  // namespace Game

namespace Game::Traffic {

const NodeLink* NodeHelper::FindLink(const std::vector<NodeLink>& links, const Node& node) {
    const NodeLink* found = nullptr;
    for (const NodeLink& link : links) {
        // The loop runs on after a match so that the last one wins; the pointer is valid only
        // while the vector stays unchanged.
        if (link.Link == &node) found = &link;
    }
    return found;
}

}  // namespace Game::Traffic
