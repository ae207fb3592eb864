#pragma once

#include <memory>

#include "engine/animation/AnimatorGraph.h"

namespace Content::People {

/// The state machine of a person on foot, with every parameter that the humanoid motor writes. Ground speed comes
/// only from the clips' root motion; "Grounded" is where a jump may start.
std::shared_ptr<const Engine::AnimatorGraph> HeroGraph();

/// At the wheel: hips on the seat, thighs along it, shins down to the pedals and both hands forward on the rim.
std::shared_ptr<const Engine::AnimationClip> SeatedClip();

}  // namespace Content::People
