/*
 * Gives components their switch, routines and delayed calls by passing each request, with the
 * component as owner, to the schedulers in the shared `Runtime` or to `Lifecycle`. Delays are
 * checked here and turned into absolute game times before they reach the queue.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Runtime.h"

namespace Engine {

namespace {

/// A due time that is not a number compares as neither sooner nor later, and would hold up every call behind it.
bool IsDelay(const Component& owner, std::string_view name, float seconds) {
    // Infinity passes: such a call sorts last and never comes due.
    if (!std::isnan(seconds)) return true;
    Log::Error("{}: the call \"{}\" cannot wait {} s", owner.Path(), name, seconds);
    return false;
}

}  // namespace

void Component::SetEnabled(bool enable) {
    if (enabled == enable) return;
    // Set before `Lifecycle` is told, so code it runs already sees the new value.
    enabled = enable;
    Lifecycle::SetEnabled(*this, enable);
}

RoutineId Component::StartRoutine(Routine routine) {
    return Runtime::Get().routines.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Runtime::Get().routines.Stop(*this, id);
}

bool Component::IsRoutineRunning(RoutineId id) const {
    return Runtime::Get().routines.IsRunning(*this, id);
}

void Component::CallAfter(std::string name, float seconds, std::function<void()> call) {
    // A negative delay counts as 0, and the period of 0 marks a single call.
    if (!IsDelay(*this, name, seconds)) return;
    Runtime& runtime = Runtime::Get();
    runtime.calls.Add(*this, std::move(name), runtime.clock.GameNow() + std::max(seconds, 0.0f), 0, std::move(call));
}

void Component::CallRepeatedly(std::string name, float firstDelay, float period, std::function<void()> call) {
    // Written as a negation so that NaN fails too. A period of 0 would keep `DelayedCalls::Run`
    // repeating the same call forever.
    if (!(period > 0)) {
        Log::Error("{}: the call \"{}\" cannot repeat every {} s; it needs a period above 0", Path(), name, period);
        return;
    }
    if (!IsDelay(*this, name, firstDelay)) return;
    Runtime& runtime = Runtime::Get();
    // At game time 10, a first delay of 2 and a period of 0.5 give calls at 12, 12.5 and 13.
    const double due = runtime.clock.GameNow() + std::max(firstDelay, 0.0f);
    runtime.calls.Add(*this, std::move(name), due, period, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    Runtime::Get().calls.Cancel(*this, name);
}

void Component::CancelCalls() {
    Runtime::Get().calls.CancelAll(*this);
}

bool Component::IsCallPending(std::string_view name) const {
    return Runtime::Get().calls.IsPending(*this, name);
}

}  // namespace Engine
