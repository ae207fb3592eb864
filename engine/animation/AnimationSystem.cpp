/*
 * Drives the registered animators: those on the physics clock advance at the end of a step, the
 * others when skeletons are posed, where the running ones of every clock are then posed and bent
 * by kinematics. Both passes walk the same scratch copy, so neither may start inside the other.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

namespace Engine {

void AnimationSystem::Add(Animator& animator) {
    if (std::ranges::find(animators, Ref<Animator>(animator)) == animators.end()) animators.emplace_back(animator);
}

void AnimationSystem::Remove(Animator& animator) {
    std::erase(animators, Ref<Animator>(animator));
}

const std::vector<Ref<Animator>>& AnimationSystem::Visit() {
    visiting.assign(animators.begin(), animators.end());
    return visiting;
}

void AnimationSystem::EndStep() {
    const float step = Time::Delta();
    for (const Ref<Animator>& animator : Visit()) {
        if (Animator* live = animator.Get(); live && live->IsRunning() && live->Clock == AnimatorClock::PhysicsStep) {
            live->Advance(step);
        }
    }
}

void AnimationSystem::PoseSkeletons() {
    for (const Ref<Animator>& animator : Visit()) {
        Animator* live = animator.Get();
        if (!live || !live->IsRunning()) continue;
        if (live->Clock == AnimatorClock::Frame) live->Advance(Time::Delta());
        if (live->Clock == AnimatorClock::RealTime) live->Advance(Time::RealDelta());
        // Asked again, since the hooks run by `Advance` may have switched the animator off.
        if (!live->IsRunning()) continue;
        live->PoseBones();
        live->SolveKinematics();
    }
}

}  // namespace Engine
