#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorGraph.h"

namespace Content::People {

/// Getting up off the ground, from lying on the back and from lying face down. Each starts from the pose a body
/// lies in, with the hips over the model's origin and the head away from the feet along the model's z: behind for
/// the back, ahead for the chest. Each ends standing as "Idle" starts.
struct GetUpClips {
    std::shared_ptr<const Engine::AnimationClip> FromBack, FromChest;
};

/// Made once.
const GetUpClips& GetUp();

/// The two get-ups of a graph's layer, entered from any state on the bools "GetUpFromBack" and "GetUpFromChest": a
/// body that a ragdoll hands back starts lying as the ragdoll lay, and plays to the end before it leaves for
/// "Grounded". The graph declares the two bools.
void AddGetUpStates(Engine::AnimatorLayer& layer);

}  // namespace Content::People
