#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

/// Something to call that may belong to an owner, and does nothing once that owner is destroyed.
///
/// The method form is re-pointed when a tree is copied, as is a closure over `Ref`s. A closure over `this` is not:
/// make those in hooks, never in a constructor, a field initialiser or a template.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <std::invocable<Args...> Function>
    requires(!std::same_as<Function, Callback>) Callback(Function function) : Callback(nullptr, std::move(function)) {}

    template <std::invocable<Args...> Function>
    Callback(Ref<Tracked> owner, Function function)
        : owner(owner), call([function = std::move(function)](Tracked*, Args... args) mutable { function(args...); }) {}

    template <class Class, class Result, class... Parameters>
    Callback(Ref<std::type_identity_t<Class>> owner, Result (Class::*method)(Parameters...))
        : owner(owner),
          call([method](Tracked* target, Args... args) { (static_cast<Class*>(target)->*method)(args...); }) {
        static_assert(sizeof method == sizeof identity);
        std::memcpy(identity.data(), &method, sizeof method);
    }

    explicit operator bool() const { return call && (owner || owner.Id() == Handle()); }

    void operator()(Args... args) const {
        if (*this) call(owner.Get(), args...);
    }

    bool BelongsTo(const Ref<Tracked>& candidate) const { return owner == candidate; }

    /// The same method of the same owner. Closures equal nothing.
    bool operator==(const Callback& other) const {
        return identity != MethodIdentity() && identity == other.identity && owner == other.owner;
    }

private:
    using MethodIdentity = std::array<std::uintptr_t, 2>;

    Ref<Tracked> owner;
    MethodIdentity identity{};
    std::function<void(Tracked*, Args...)> call;
};

/// An event with any number of handlers, which run in the order they were added.
///
///     Died.Add(this, &Guard::OnDied);           // dropped with its owner; Remove takes the same arguments
///     Died.Add(this, [this] { alarmed = true; });
///     Clicked.Add([door] { door->Open(); });    // wired in content, over a Ref
template <class... Args>
class Signal {
public:
    using Handler = Callback<Args...>;

    void Add(Handler handler) {
        std::erase_if(handlers, [](const Handler& other) { return !other; });
        handlers.push_back(std::move(handler));
    }
    template <class Owner, class Function>
    void Add(Owner&& owner, Function function) {
        Add(Handler(owner, std::move(function)));
    }

    /// Removes the latest addition of this method of this owner.
    template <class Owner, class Method>
    void Remove(Owner&& owner, Method method) {
        const auto found = std::find(handlers.rbegin(), handlers.rend(), Handler(owner, method));
        if (found != handlers.rend()) handlers.erase(std::prev(found.base()));
    }
    void RemoveAllOf(const Ref<Tracked>& owner) {
        std::erase_if(handlers, [&](const Handler& handler) { return handler.BelongsTo(owner); });
    }
    void Clear() { handlers.clear(); }

    bool HasHandlers() const {
        return std::ranges::any_of(handlers, [](const Handler& handler) { return bool(handler); });
    }

    /// Runs the handlers that were there when it was called. An exception skips the rest and reaches the caller.
    void Raise(Args... args) const {
        for (const Handler& handler : std::vector(handlers)) handler(args...);
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace Engine
