#pragma once

#include <memory>

#include "engine/animation/AnimatorGraph.h"

namespace Content::People {

/// The state machine of a person on foot, with every parameter that the humanoid motor writes. Ground speed comes
/// only from the clips' root motion; "Grounded" is where a jump may start.
std::shared_ptr<const Engine::AnimatorGraph> HeroGraph();

}  // namespace Content::People
