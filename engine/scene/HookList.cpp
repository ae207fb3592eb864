/*
 * Keeps components sorted by priority and age and calls one hook on each. While `Call` walks the
 * entries their positions must hold, so `Remove` only blanks and `Add` queues in `joining`;
 * `SweepAndJoin` settles both afterwards. The component's `Listed` bit covers both vectors and
 * prevents double entries.
 */
#include "engine/scene/HookList.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneMember.h"

namespace Engine {

void HookList::Add(Component& component) {
    const unsigned bit = Component::Bit(hook);
    if (!component.Takes(hook) || (component.life->Listed & bit) != 0) return;
    component.life->Listed |= bit;
    if (calling) {
        joining.push_back(EntryFor(component));
    } else {
        Insert(EntryFor(component));
    }
}

void HookList::Remove(Component& component) {
    const unsigned bit = Component::Bit(hook);
    if ((component.life->Listed & bit) == 0) return;
    component.life->Listed &= ~bit;
    const Entry key = EntryFor(component);
    // Blanked entries keep their priority and age, so the search still works during a call. It
    // relies on `Priority` never changing.
    const auto found = std::lower_bound(entries.begin(), entries.end(), key);
    // A component that left and rejoined during one call has a blank here and its live entry in
    // `joining`, hence the pointer comparison.
    if (found != entries.end() && found->Listed == &component) {
        if (calling) {
            found->Listed = nullptr;
            blanked = true;
        } else {
            entries.erase(found);
        }
        return;
    }
    std::erase_if(joining, [&](const Entry& entry) { return entry.Listed == &component; });
}

auto HookList::MethodFor(Hook hook) -> void (Component::*)() {
    switch (hook) {
        case Hook::PhysicsStep: return &Component::OnPhysicsStep;
        case Hook::Frame: return &Component::OnFrame;
        case Hook::AfterFrame: return &Component::OnAfterFrame;
        // The remaining hooks are sent object by object through `Hooks`.
        default: throw std::invalid_argument("That hook has no list");
    }
}

void HookList::Call() {
    const auto method = MethodFor(hook);
    calling = true;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        Component* component = entries[index].Listed;
        if (!component) continue;
        // Reaching the default hook sets the declined bit, so a component that does not override
        // it is called once and then dropped below.
        Guarded(*component, [&] { (component->*method)(); });
        // A blank entry means the component left during its own hook; it may have been destroyed since.
        if (entries[index].Listed && !component->Takes(hook)) {
            component->life->Listed &= ~Component::Bit(hook);
            entries[index].Listed = nullptr;
            blanked = true;
        }
    }
    calling = false;
    SweepAndJoin();
}

void HookList::Clear() {
    entries.clear();
    joining.clear();
}

void HookList::Insert(const Entry& entry) {
    entries.insert(std::upper_bound(entries.begin(), entries.end(), entry), entry);
}

void HookList::SweepAndJoin() {
    // Sweeping comes first, so a component that rejoined does not meet its own old blank.
    if (blanked) std::erase_if(entries, [](const Entry& entry) { return !entry.Listed; });
    blanked = false;
    for (const Entry& entry : joining) Insert(entry);
    joining.clear();
}

}  // namespace Engine
