#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace Content::People {

/// The clips of the hero's moves beyond walking. On a wall the root climbs 1 m/s up, down or sideways; the throw
/// raises `WebSpawn` as the hand lets go.
struct PowerClips {
    std::shared_ptr<const Engine::AnimationClip> Cling, ClimbUp, ClimbDown, ClimbLeft, ClimbRight, OverTheTop;
    std::shared_ptr<const Engine::AnimationClip> RopeShot, RopeFlight, RopeDrag, RopeFail;
    std::shared_ptr<const Engine::AnimationClip> TakeOff, Hover, Fly, FlySprint, Glide, SuperLand;
    std::shared_ptr<const Engine::AnimationClip> Throw, Skate;
};

/// Made once.
const PowerClips& Powers();

}  // namespace Content::People
