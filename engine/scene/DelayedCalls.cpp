/*
 * Keeps delayed calls in a binary heap and makes those that are due. `Run` takes a call out of the
 * heap before making it, so cancelling and asking must look at both the heap and `running`.
 */
#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

namespace Engine {

bool DelayedCalls::Call::Matches(const Component& owner, std::string_view name) const {
    return Owner.Id() == owner.Id() && Name == name;
}

void DelayedCalls::Add(const Component& owner, std::string name, double due, double period,
                       std::function<void()> body) {
    Push({due, ++lastOrder, Ref<Component>(const_cast<Component&>(owner)), std::move(name), period, std::move(body)});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name) {
    CancelWhere([&](const Call& call) { return call.Matches(owner, name); });
}

void DelayedCalls::CancelAll(const Component& owner) {
    CancelWhere([&](const Call& call) { return call.Owner.Id() == owner.Id(); });
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    const auto matches = [&](const Call& call) { return call.Matches(owner, name); };
    // A single call no longer counts as pending while it is being made; a repeating one does,
    // unless cancelled.
    if (running && running->Period > 0 && !running->Cancelled && matches(*running)) return true;
    return std::ranges::any_of(queue, matches);
}

void DelayedCalls::Run(double now) {
    // Calls added by a body get later orders and end the loop. A repeating call keeps its order,
    // so it can catch up: due at 1.0 with period 0.1, it runs three times by 1.25 and waits for
    // 1.3.
    const std::uint64_t firstNew = lastOrder + 1;
    while (!queue.empty() && queue.front().Due <= now + Clock::Tolerance && queue.front().Order < firstNew) {
        std::ranges::pop_heap(queue, Later);
        // Moved out first, because the body may add calls and reallocate the queue.
        Call call = std::move(queue.back());
        queue.pop_back();
        const Component* owner = call.Owner.Get();
        if (!owner) continue;
        running = &call;
        Guarded(*owner, call.Body);
        running = nullptr;
        // The body may have cancelled the call or destroyed its owner.
        if (call.Period > 0 && !call.Cancelled && call.Owner) {
            call.Due += call.Period;
            Push(std::move(call));
        }
    }
}

void DelayedCalls::Push(Call call) {
    queue.push_back(std::move(call));
    std::ranges::push_heap(queue, Later);
}

template <class Match>
void DelayedCalls::CancelWhere(const Match& match) {
    // Erasing from the middle breaks the heap order, so it is rebuilt.
    if (std::erase_if(queue, match) > 0) std::ranges::make_heap(queue, Later);
    if (running && match(*running)) running->Cancelled = true;
}

}  // namespace Engine
