#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Component;

/// The calls that components ask for after a delay of game time, soonest first and in the order asked among equals.
class DelayedCalls {
public:
    /// `period` is 0 for a single call.
    void Add(const Component& owner, std::string name, double due, double period, std::function<void()> body);
    void Cancel(const Component& owner, std::string_view name);
    void CancelAll(const Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;

    /// Makes the calls that are due by `now`. A repeating call catches up on every period that has passed; calls
    /// added meanwhile wait for the next frame.
    void Run(double now);

    void Clear() { queue.clear(); }

private:
    struct Call {
        double Due;
        std::uint64_t Order;
        Ref<Component> Owner;
        std::string Name;
        double Period;
        std::function<void()> Body;
        bool Cancelled = false;  ///< Only the call being made is marked; the others leave the heap.

        bool Matches(const Component& owner, std::string_view name) const;
    };

    /// Orders the heap so that its front is the soonest call.
    static bool Later(const Call& a, const Call& b) { return a.Due != b.Due ? a.Due > b.Due : a.Order > b.Order; }

    void Push(Call call);
    template <class Match>
    void CancelWhere(const Match& match);

    std::vector<Call> queue;  ///< A heap.
    Call* running = nullptr;  ///< The call being made, which is outside the heap meanwhile.
    std::uint64_t lastOrder = 0;
};

}  // namespace Engine
