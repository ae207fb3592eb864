/*
 * On-screen controls hold VirtualAxis and VirtualButton handles, which pass their id to the
 * world's VirtualInputSystem; game code reads the merged result by name. Axes are merged at the
 * moment of reading, while buttons carry state: a changed press goes through Refresh, which
 * compares the registrations with Held and stamps edges with the current epoch. EndStep and
 * AfterFrameHooks mark what each kind of reader has seen and carry out releases that waited for
 * it. Lookups return pointers into vectors, so they hold only until those vectors change.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace Engine {
namespace {

/// Ids are never reused, not even by a later world, so a stale handle finds nothing.
VirtualInputSystem::Id NextId() {
    // The first id handed out is 1, which leaves 0 free to mean "unregistered" in the handles.
    static VirtualInputSystem::Id last = 0;
    return ++last;
}

// Gives a pointer into the list, or null when no entry has the name. The list's type is deduced,
// so the const and non-const finders share this one search.
template <class Named>
auto* FindNamed(Named& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, [](const auto& entry) -> std::string_view { return entry.Name; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

VirtualInputSystem::Id VirtualInputSystem::AddAxis(std::string_view name) {
    NamedAxis* axis = FindAxis(name);
    // Growing the vector may move the other entries, so pointers into `axes` from before this call
    // must not be used after it.
    if (!axis) axis = &axes.emplace_back(NamedAxis{std::string(name)});
    const Id id = NextId();
    axis->Registrations.push_back({id});
    return id;
}

// An id that is no longer registered is ignored. The value is stored as given, without a clamp to
// -1..1.
void VirtualInputSystem::SetAxis(Id axis, float value) {
    if (AxisRegistration* registration = FindRegistration(axis)) registration->Value = value;
}

void VirtualInputSystem::RemoveAxis(Id axis) {
    for (NamedAxis& named : axes)
        std::erase_if(named.Registrations, [&](const auto& entry) { return entry.Owner == axis; });
    // An axis goes with its last registration, so HasAxis turns false. Buttons are kept instead,
    // because their release may still be waiting or unread.
    std::erase_if(axes, [](const NamedAxis& named) { return named.Registrations.empty(); });
}

VirtualInputSystem::Id VirtualInputSystem::AddButton(std::string_view name) {
    NamedButton* button = FindButton(name);
    if (!button) button = &buttons.emplace_back(NamedButton{std::string(name)});
    const Id id = NextId();
    button->Registrations.push_back({id});
    return id;
}

// Only a real change reaches Refresh. If two controls press the same name, the second press makes
// no new down edge, and the button goes up only after both have let go.
void VirtualInputSystem::Press(Id button) {
    const auto [named, registration] = FindRegistrationOf(button);
    if (!registration || registration->Pressing) return;
    registration->Pressing = true;
    Refresh(*named);
}

void VirtualInputSystem::Release(Id button) {
    const auto [named, registration] = FindRegistrationOf(button);
    if (!registration || !registration->Pressing) return;
    registration->Pressing = false;
    Refresh(*named);
}

void VirtualInputSystem::RemoveButton(Id button) {
    const auto [named, registration] = FindRegistrationOf(button);
    if (!registration) return;
    // The erase has to come before Refresh, which looks at the registrations that are left. It
    // invalidates `registration`, but `named` points into `buttons` and stays good.
    std::erase_if(named->Registrations, [&](const auto& entry) { return entry.Owner == button; });
    Refresh(*named);
}

float VirtualInputSystem::Axis(std::string_view name) const {
    const NamedAxis* axis = FindAxis(name);
    if (!axis) return 0;
    float strongest = 0;
    for (const AxisRegistration& registration : axis->Registrations) {
        // The sign survives: -0.8 beats 0.5 and is returned as -0.8. On a tie such as -1 and 1 the
        // earlier registration wins, since the comparison is strict.
        if (std::abs(registration.Value) > std::abs(strongest)) strongest = registration.Value;
    }
    return strongest;
}

bool VirtualInputSystem::HasAxis(std::string_view name) const {
    return FindAxis(name) != nullptr;
}

bool VirtualInputSystem::IsHeld(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    return button && button->Held;
}

bool VirtualInputSystem::WentDown(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    // DownEpoch starts at 0 and the epoch at 1, so a button that was never pressed shows no edge.
    return button && button->DownEpoch == epoch;
}

bool VirtualInputSystem::WentUp(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    return button && button->UpEpoch == epoch;
}

bool VirtualInputSystem::HasButton(std::string_view name) const {
    const NamedButton* button = FindButton(name);
    // The entry outlives its registrations, so finding the name is not enough.
    return button && !button->Registrations.empty();
}

void VirtualInputSystem::EndStep() {
    for (NamedButton& button : buttons) {
        if (!button.Held) continue;
        button.SeenByStep = true;
        // The release waits for both marks, in whichever order they come. After a frame without a
        // step, the next step's end lets go here.
        if (button.ReleaseWaiting && button.SeenByFrame) LetGo(button);
    }
}

void VirtualInputSystem::AfterFrameHooks() {
    // Counting up first ends this frame's edges and stamps a release below with the new epoch, for
    // the next frame's hooks to see. A tap in epoch 5, followed by one step, is let go here with
    // UpEpoch 6, and WentUp holds until the count reaches 7.
    ++epoch;
    // While the game is paused no step comes, and a frame has to do.
    const bool noSteps = Time::Scale() == 0;
    for (NamedButton& button : buttons) {
        if (!button.Held) continue;
        button.SeenByFrame = true;
        button.SeenByStep = button.SeenByStep || noSteps;
        if (button.ReleaseWaiting && button.SeenByStep) LetGo(button);
    }
}

VirtualInputSystem::NamedAxis* VirtualInputSystem::FindAxis(std::string_view name) {
    return FindNamed(axes, name);
}

const VirtualInputSystem::NamedAxis* VirtualInputSystem::FindAxis(std::string_view name) const {
    return FindNamed(axes, name);
}

VirtualInputSystem::NamedButton* VirtualInputSystem::FindButton(std::string_view name) {
    return FindNamed(buttons, name);
}

const VirtualInputSystem::NamedButton* VirtualInputSystem::FindButton(std::string_view name) const {
    return FindNamed(buttons, name);
}

VirtualInputSystem::AxisRegistration* VirtualInputSystem::FindRegistration(Id axis) {
    for (NamedAxis& named : axes) {
        const auto found = std::ranges::find(named.Registrations, axis, &AxisRegistration::Owner);
        if (found != named.Registrations.end()) return &*found;
    }
    return nullptr;
}

// Either both pointers are set or both are null, so callers need to test only one.
std::pair<VirtualInputSystem::NamedButton*, VirtualInputSystem::ButtonRegistration*>
VirtualInputSystem::FindRegistrationOf(Id button) {
    for (NamedButton& named : buttons) {
        const auto found = std::ranges::find(named.Registrations, button, &ButtonRegistration::Owner);
        if (found != named.Registrations.end()) return {&named, &*found};
    }
    return {nullptr, nullptr};
}

/// Follows the registrations: held while any presses, with a release that waits until the press has been seen.
void VirtualInputSystem::Refresh(NamedButton& button) {
    const bool pressed = std::ranges::any_of(button.Registrations, &ButtonRegistration::Pressing);
    if (pressed) {
        // A press during the wait cancels the release. The button then simply stays held, with no
        // up edge and no second down edge.
        button.ReleaseWaiting = false;
        if (button.Held) return;
        button.Held = true;
        button.DownEpoch = epoch;
        // Marks left from the previous press would let this one's release through before anyone
        // had seen it.
        button.SeenByFrame = false;
        button.SeenByStep = false;
    } else if (button.Held && !button.ReleaseWaiting) {
        if (button.SeenByFrame && button.SeenByStep) {
            LetGo(button);
        } else {
            // Held stays true for now; EndStep or AfterFrameHooks calls LetGo once the missing
            // mark is set.
            button.ReleaseWaiting = true;
        }
    }
}

void VirtualInputSystem::LetGo(NamedButton& button) {
    button.Held = false;
    button.ReleaseWaiting = false;
    button.UpEpoch = epoch;
}

void VirtualAxis::Register(std::string_view name) {
    // Without this the old id would be overwritten and its registration could no longer be removed
    // through the handle.
    Remove();
    id = World::Get<VirtualInputSystem>().AddAxis(name);
}

void VirtualAxis::Set(float value) {
    if (VirtualInputSystem* system = World::Find<VirtualInputSystem>(); system && id != 0) system->SetAxis(id, value);
}

void VirtualAxis::Remove() {
    // The destructor comes through here too, possibly when there is no system to find; then only
    // the id is cleared.
    if (VirtualInputSystem* system = World::Find<VirtualInputSystem>(); system && id != 0) system->RemoveAxis(id);
    id = 0;
}

void VirtualButton::Register(std::string_view name) {
    // If the handle was pressing its old name, that press ends here, and the new registration
    // starts unpressed.
    Remove();
    id = World::Get<VirtualInputSystem>().AddButton(name);
}

void VirtualButton::Press() {
    if (VirtualInputSystem* system = World::Find<VirtualInputSystem>(); system && id != 0) system->Press(id);
}

void VirtualButton::Release() {
    if (VirtualInputSystem* system = World::Find<VirtualInputSystem>(); system && id != 0) system->Release(id);
}

void VirtualButton::Remove() {
    if (VirtualInputSystem* system = World::Find<VirtualInputSystem>(); system && id != 0) system->RemoveButton(id);
    id = 0;
}

namespace VirtualInput {

float Axis(std::string_view name) {
    return World::Get<VirtualInputSystem>().Axis(name);
}
bool IsHeld(std::string_view name) {
    return World::Get<VirtualInputSystem>().IsHeld(name);
}
bool WentDown(std::string_view name) {
    return World::Get<VirtualInputSystem>().WentDown(name);
}
bool WentUp(std::string_view name) {
    return World::Get<VirtualInputSystem>().WentUp(name);
}

}  // namespace VirtualInput

}  // namespace Engine
