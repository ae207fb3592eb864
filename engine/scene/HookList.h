#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// The running components that take one of the frequent hooks, by priority and then by age.
///
/// Components that join while the list is being called wait until the call is over; those that leave are blanked
/// and swept out afterwards, so that calling never allocates and never skips or repeats anyone.
class HookList {
public:
    explicit HookList(Hook hook) : hook(hook) {}

    /// Lists the component unless its class is known not to override the hook.
    void Add(Component& component);
    void Remove(Component& component);

    /// Calls the hook on each listed component, guarded, and drops those that turn out not to override it.
    void Call();

    /// Forgets everyone, as when the world ends.
    void Clear();

private:
    struct Entry {
        int Priority;
        std::uint32_t Age;  ///< The component's serial.
        Component* Listed;  ///< Null once the component has left.

        bool operator<(const Entry& other) const {
            return Priority != other.Priority ? Priority < other.Priority : Age < other.Age;
        }
    };

    static Entry EntryFor(Component& component) { return {component.Priority(), component.Id().Serial, &component}; }

    static auto MethodFor(Hook hook) -> void (Component::*)();
    void Insert(const Entry& entry);
    void SweepAndJoin();

    Hook hook;
    std::vector<Entry> entries;
    std::vector<Entry> joining;  ///< Added during a call.
    bool calling = false;
    bool blanked = false;
};

}  // namespace Engine
