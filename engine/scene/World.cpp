/*
 * Owns one run of the game from construction to shutdown and fixes the order of work within a
 * frame. `RunFrame` advances the clock, runs the physics steps that are due, then alternates
 * system phases with component hooks, routines and delayed calls, and ends with destruction and
 * the scene change. Systems are called through `RunPhase`, which logs an exception from one and
 * goes on to the next. The runtime holds the state that these stages share.
 */
#include "engine/scene/World.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/math/Random.h"
#include "engine/scene/Hooks.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// Every object of the scene, oldest root first and depth first, for the rare hooks that reach them all.
std::vector<Ref<SceneObject>> EveryObject() {
    // Collects references before any hook runs, since a hook may create or destroy objects and so
    // change the tree being walked.
    std::vector<Ref<SceneObject>> objects;
    for (SceneObject* root : Runtime::Get().roots) {
        root->SearchTree(Inactive::Include, [&](SceneObject& object) {
            objects.emplace_back(object);
            return false;
        });
    }
    return objects;
}

template <class Send>
void SendToEveryObject(const Send& send) {
    for (const Ref<SceneObject>& object : EveryObject()) {
        // An object destroyed by an earlier hook is skipped here.
        if (SceneObject* target = object.Get()) send(*target);
    }
}

/// Clears a flag however the frame ends.
struct FrameGuard {
    explicit FrameGuard(bool& inFrame) : inFrame(inFrame) {
        // Thrown before the flag is set. A constructor that throws gets no destructor call, so the
        // flag of the outer frame stays set.
        if (inFrame) throw std::logic_error("A frame cannot run inside another");
        inFrame = true;
    }
    FrameGuard(const FrameGuard&) = delete;
    ~FrameGuard() { inFrame = false; }

    bool& inFrame;
};

}  // namespace

World::World(WorldOptions options) : options(std::move(options)) {
    if (current) throw std::logic_error("Only one world can exist at a time");
    runtime = std::make_unique<Runtime>();
    current = this;
    Runtime::current = runtime.get();
    // The bare name would mean the parameter, which has been moved from.
    SeedRandom(this->options.Seed);
}

World::~World() {
    SendToEveryObject([](SceneObject& object) { Hooks::SendQuit(object); });
    RunPhase(&System::OnQuit);
    // Objects go while all systems still exist, because their destroy hooks may use them.
    runtime->Clear();
    while (!systems.empty()) {
        // Destroyed before it is forgotten, so `Find` still returns it during its own destructor.
        // A system requested in another's constructor enters the list first and is therefore still
        // alive here.
        systems.back().Instance.reset();
        systems.back().Forget();
        systems.pop_back();
    }
    // Cleared last, as the hooks and destructors above may ask for the current world.
    Runtime::current = nullptr;
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::RunFrame(double realSeconds) {
    Runtime& state = *runtime;
    const FrameGuard guard(state.inFrame);
    state.clock.BeginFrame(realSeconds);
    RunPhase(&System::BeginFrame);
    Lifecycle::RunFirstFrames();

    while (state.clock.BeginStep()) RunPhysicsStep();

    RunPhase(&System::BeforeFrameHooks);
    state.HooksFor(Hook::Frame).Call();
    state.routines.ResumeTimed();
    // Delayed calls wait in game time like routines, so a paused game makes none, not even one that is due at once.
    if (state.clock.scale > 0) state.calls.Run(state.clock.gameNow);
    RunPhase(&System::AfterFrameHooks);

    RunPhase(&System::PoseSkeletons);
    state.HooksFor(Hook::AfterFrame).Call();

    RunPhase(&System::PrepareToDraw);
    RunPhase(&System::Draw);
    state.routines.ResumeAtEndOfFrame();
    RunPhase(&System::EndFrame);
    // Objects due for destruction go before the scene loader gets its turn to replace the scene.
    state.DestroyDue();
    state.scenes.EndOfFrame(state.clock.frames);
    state.FreeDead();
}

void World::SetInBackground(bool background) {
    // Repeated reports of the same state send no hooks.
    if (background == inBackground) return;
    inBackground = background;
    SendToEveryObject([&](SceneObject& object) { Hooks::SendPause(object, background); });
    for (std::size_t index = 0; index < systems.size(); ++index) {
        System& system = *systems[index].Instance;
        try {
            system.OnPause(background);
        } catch (const std::exception& failure) {
            Log::Error("{} failed on pause: {}", ClassName(typeid(system)), failure.what());
        }
    }
}

/// Called between `BeginStep` and `EndStep` of the clock, which set the step's time.
void World::RunPhysicsStep() {
    Runtime& state = *runtime;
    RunPhase(&System::BeginStep);
    state.HooksFor(Hook::PhysicsStep).Call();
    RunPhase(&System::Solve);
    RunPhase(&System::EndStep);
    state.routines.ResumeAfterStep();
    // Comes last, so routines resumed after the step still see the step's time and delta.
    state.clock.EndStep();
}

/// A system installed during the phase takes part in it too.
void World::RunPhase(void (System::*phase)()) {
    // Goes by index because an installation can reallocate the vector. The reference below stays
    // valid, since each system lives in its own allocation.
    for (std::size_t index = 0; index < systems.size(); ++index) {
        System& system = *systems[index].Instance;
        try {
            (system.*phase)();
        } catch (const std::exception& failure) {
            Log::Error("{} failed: {}", ClassName(typeid(system)), failure.what());
        }
    }
}

}  // namespace Engine
