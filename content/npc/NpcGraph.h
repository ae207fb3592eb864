#pragma once

#include <memory>

#include "engine/animation/AnimatorGraph.h"

namespace Content::Npc {

/// The state machine of a person of the city. A quiet walker strolls while "Walk" is set; the combat controller runs
/// the same gaits as the hero by "Forward" and "Turn". Ground speed comes from the clips' root motion.
std::shared_ptr<const Engine::AnimatorGraph> NpcGraph();

}  // namespace Content::Npc
