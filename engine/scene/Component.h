#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneMember.h"
#include "engine/scene/Transient.h"

namespace Engine {

class Collider;
struct Contact;

/// The hooks that are called often enough to be worth skipping on components that do not override them.
enum class Hook { PhysicsStep, Frame, AfterFrame, Moved, TriggerStay, ContactStay };

/// A behaviour or a property of a scene object. Include "engine/scene/Scene.h" to derive from it.
///
/// Templates are instantiated through the copy constructor, so a component must be copyable and its constructor must
/// have no effect on the world: set up in `OnCreate` and `OnEnable`, clean up in `OnDisable` and `OnDestroy`.
class Component : public SceneMember {
public:
    /// The component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);

    /// Between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsRunning() const { return life->Running; }

    /// Runs the routine up to its first wait. It ends when the object is switched off or the component destroyed,
    /// but not when only the component is disabled. On an inactive object this logs an error and starts nothing.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines() { ++life->RoutineEpoch; }
    bool IsRoutineRunning(RoutineId id) const;

    /// Delayed calls count game time, stack, survive switching off and die with the component.
    void CallAfter(std::string name, float seconds, std::function<void()> call);
    void CallRepeatedly(std::string name, float firstDelay, float period, std::function<void()> call);
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;

protected:
    Component() = default;
    Component(const Component&) = default;

private:
    friend class Hooks;
    friend class HookList;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneObject;

    /// Lower priorities get each hook first; equal ones go by age. It must not change.
    virtual int Priority() const { return 0; }

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first step or frame in which the component runs.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Decline(Hook::PhysicsStep); }
    virtual void OnFrame() { Decline(Hook::Frame); }
    /// After skeletons are posed.
    virtual void OnAfterFrame() { Decline(Hook::AfterFrame); }
    /// `GetObject().IsActive()` tells a disabled component from an object that was switched off.
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to everything destroyed along with the component still hold.
    virtual void OnDestroy() {}

    // These also reach disabled components of an active object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) { Decline(Hook::TriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactEnter(const Contact&) {}
    virtual void OnContactStay(const Contact&) { Decline(Hook::ContactStay); }
    virtual void OnContactExit(const Contact&) {}
    /// The program went to the background (true) or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    // For components that mirror the object in a library. They reach running components and should only take note.
    /// The world pose went out of date. It is not called again until the pose has been read.
    virtual void OnMoved() { Decline(Hook::Moved); }
    /// The object or one of its ancestors got another parent.
    virtual void OnReparented() {}
    virtual void OnLayerChanged() {}

    // The default hooks are private, so reaching one proves that nothing overrides it.
    void Decline(Hook hook) { life->Declined |= Bit(hook); }
    bool Takes(Hook hook) const { return (life->Declined & Bit(hook)) == 0; }
    static constexpr unsigned Bit(Hook hook) { return 1u << static_cast<int>(hook); }

    struct Life {
        bool Created = false;
        bool Running = false;
        bool HadFirstFrame = false;
        bool Dying = false;
        unsigned Declined = 0;      ///< A bit for each `Hook` that the class does not override.
        unsigned Listed = 0;        ///< A bit for each `Hook` whose list holds the component.
        unsigned RoutineEpoch = 0;  ///< Routines started in an earlier epoch are dead.
    };

    Transient<Life> life;
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    bool enabled = true;
};

}  // namespace Engine
