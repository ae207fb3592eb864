#pragma once

namespace Engine {

/// A part of the engine that takes part in the frame: physics, animation, sound and so on. `World::Get` makes one on
/// first use. The phases are listed in the order they run; within a phase, older systems go first.
/// Systems outlive all scene objects.
class System {
public:
    System() = default;
    System(const System&) = delete;
    virtual ~System() = default;

    /// Input arrives.
    virtual void BeginFrame() {}

    // In each physics step, with the `OnPhysicsStep` hooks between the first two:
    virtual void BeginStep() {}
    /// The solver, then trigger and contact hooks.
    virtual void Solve() {}
    /// Root motion.
    virtual void EndStep() {}

    /// Pointer events.
    virtual void BeforeFrameHooks() {}
    /// After `OnFrame` hooks, routines and delayed calls: tweens, agents.
    virtual void AfterFrameHooks() {}
    /// Skeletons and inverse kinematics, before the `OnAfterFrame` hooks.
    virtual void PoseSkeletons() {}
    /// All poses are final: layout, particles, sound positions.
    virtual void PrepareToDraw() {}
    virtual void Draw() {}
    /// After end-of-frame waits, before destruction and a scene load.
    virtual void EndFrame() {}

    /// Both follow the components' hooks of the same name.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
};

}  // namespace Engine
