/*
 * Delivers events to the components of one object, each call wrapped in `Guarded`. Touches and
 * pauses go to every component that was created and is not dying, even a disabled one; the other
 * events need a running component. An inactive receiver gets nothing.
 */
#include "engine/scene/Hooks.h"

#include <algorithm>

#include "engine/scene/Lifecycle.h"

namespace Engine {

void Hooks::SendToCreated(SceneObject& receiver, const auto& call) {
    if (!receiver.IsActive()) return;
    Lifecycle::VisitComponents(receiver, [&](Component& component) {
        // Asked again for each component, because an earlier one's hook may have switched the
        // object off; the rest then hear nothing.
        if (!receiver.IsActive()) return false;
        if (component.life->Created && !component.life->Dying) Guarded(component, [&] { call(component); });
        return true;
    });
}

void Hooks::SendToRunning(SceneObject& receiver, void (Component::*hook)()) {
    if (!receiver.IsActive()) return;
    Lifecycle::VisitComponents(receiver, [&](Component& component) {
        if (!receiver.IsActive()) return false;
        // Checked just before the call, so a component disabled by an earlier hook is passed over.
        if (component.life->Running) Guarded(component, [&] { (component.*hook)(); });
        return true;
    });
}

void Hooks::SendTrigger(SceneObject& receiver, Touch touch, Collider& other) {
    // Indexed by the value of `touch`, so the order must follow that enum.
    static constexpr void (Component::*hooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                              &Component::OnTriggerExit};
    const auto hook = hooks[static_cast<int>(touch)];
    SendToCreated(receiver, [&](Component& component) {
        // The first stay reaches the default hook, which declines; later stays skip the component.
        // Enter and exit have no such bit and are always sent.
        if (touch != Touch::Stay || component.Takes(Hook::TriggerStay)) (component.*hook)(other);
    });
}

void Hooks::SendContact(SceneObject& receiver, Touch touch, const Contact& contact) {
    static constexpr void (Component::*hooks[])(const Contact&) = {
        &Component::OnContactEnter, &Component::OnContactStay, &Component::OnContactExit};
    const auto hook = hooks[static_cast<int>(touch)];
    SendToCreated(receiver, [&](Component& component) {
        // Contacts use a bit of their own, so declining trigger stays does not silence contact
        // stays.
        if (touch != Touch::Stay || component.Takes(Hook::ContactStay)) (component.*hook)(contact);
    });
}

bool Hooks::IsTaken(const SceneObject& receiver, Hook hook) {
    // A component counts as taking the hook until its default has been reached once, so the answer
    // can be true at first and false later. Without components it is false. Whether they run is
    // not considered.
    return std::ranges::any_of(receiver.Components(), [&](const auto& component) { return component->Takes(hook); });
}

void Hooks::SendPause(SceneObject& receiver, bool paused) {
    // Disabled components are told too, so they do not miss a change of state.
    SendToCreated(receiver, [&](Component& component) { component.OnPause(paused); });
}

void Hooks::SendQuit(SceneObject& receiver) {
    SendToRunning(receiver, &Component::OnQuit);
}

/// Called whenever a pose goes out of date, so it skips what does not listen without a call.
void Hooks::SendMoved(SceneObject& receiver) {
    if (!receiver.IsActive()) return;
    Lifecycle::VisitComponents(receiver, [&](Component& component) {
        if (!receiver.IsActive()) return false;
        // `Takes` is tested last but before the guard: a component that does not override
        // `OnMoved` costs one call in its life, then just a bit test.
        if (component.life->Running && component.Takes(Hook::Moved)) {
            Guarded(component, [&] { component.OnMoved(); });
        }
        return true;
    });
}

void Hooks::SendReparented(SceneObject& receiver) {
    // Disabled components miss this, so one that mirrors the object has to read its parent afresh
    // when enabled.
    SendToRunning(receiver, &Component::OnReparented);
}
void Hooks::SendLayerChanged(SceneObject& receiver) {
    SendToRunning(receiver, &Component::OnLayerChanged);
}

}  // namespace Engine
