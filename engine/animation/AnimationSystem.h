#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/World.h"

namespace Engine {

/// Advances the running animators on their clocks, delivers their root motion, and poses their skeletons with
/// inverse kinematics before the `OnAfterFrame` hooks.
class AnimationSystem final : public System {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    void EndStep() override;
    void PoseSkeletons() override;

    /// Copies the list, which the hooks called from here may change.
    const std::vector<Ref<Animator>>& Visit();

    std::vector<Ref<Animator>> animators;  ///< In order of registration.
    std::vector<Ref<Animator>> visiting;
};

}  // namespace Engine
