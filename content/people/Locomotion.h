#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace Content::People {

/// The clips of a person on foot. Ground speeds are in the root motion: walk 1.8 m/s, run 4.5, sprint 7, strafe
/// 1.8, backwards 1.5, crouched 2, swimming 1.6.
struct LocomotionClips {
    std::shared_ptr<const Engine::AnimationClip> Idle, Walk, Run, Sprint, TurnLeft, TurnRight;
    std::shared_ptr<const Engine::AnimationClip> StrafeLeft, StrafeRight, WalkBack;
    std::shared_ptr<const Engine::AnimationClip> CrouchIdle, CrouchWalk;
    std::shared_ptr<const Engine::AnimationClip> Jump, Fall, Land;
    /// Both raise `ClimbStart` when the hands take the obstacle and `ClimbEnd` when the feet are on top.
    std::shared_ptr<const Engine::AnimationClip> VaultLow, VaultMedium;
    std::shared_ptr<const Engine::AnimationClip> SwimIdle, Swim;
};

/// Made once.
const LocomotionClips& Locomotion();

}  // namespace Content::People
