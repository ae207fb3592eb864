#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

namespace Engine {

class Tracked;

/// Thrown when a reference that points at nothing is used.
class NoneReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The identity of a `Tracked`. Serials are never reused, and they order things by age.
struct Handle {
    std::uint32_t Serial = 0;
    std::uint32_t Slot = 0;

    auto operator<=>(const Handle&) const = default;
};

namespace Detail {

struct HandleSlot {
    Tracked* Target = nullptr;
    std::uint32_t Serial = 0;
};

/// Slot 0 is always empty, so a default handle resolves to null without a test of its own.
extern HandleSlot* handleSlots;

inline Tracked* Resolve(Handle handle) {
    const HandleSlot& slot = handleSlots[handle.Slot];
    return slot.Serial == handle.Serial ? slot.Target : nullptr;
}

[[noreturn]] void ThrowNone(const std::type_info& type);

/// While one exists, the copy of an enlisted `Tracked` takes the handle reserved for it, and so does every copy of a
/// `Ref` to it. Plain copy constructors therefore re-point a whole tree: fields, lists and closures alike.
class CopyTable {
public:
    CopyTable();
    CopyTable(const CopyTable&) = delete;
    ~CopyTable();

    void Enlist(Handle original);

    static Handle Translate(Handle handle) { return current ? current->Find(handle) : handle; }

private:
    Handle Find(Handle original) const;

    /// Only the main thread copies trees; a `Ref` copied on any other thread meanwhile keeps its target.
    static inline thread_local CopyTable* current = nullptr;
    CopyTable* outer;  ///< The table that was current before this one, for copies made while copying.
    std::unordered_map<std::uint32_t, Handle> reserved;
};

}  // namespace Detail

/// Anything that a `Ref` can point at: scene objects, components, and plain classes that derive from it.
/// They are made and destroyed on the main thread only.
class Tracked {
public:
    virtual ~Tracked() { Untrack(); }

    Handle Id() const { return handle; }

protected:
    Tracked();
    Tracked(const Tracked& original);
    Tracked& operator=(const Tracked&) { return *this; }

    /// From now on every reference to this reads as none.
    void Untrack();

private:
    Handle handle;
};

/// A weak reference: it reads as none once its target is destroyed, and using a none reference throws.
/// `T` is a `Tracked` or an interface that one implements, and may be incomplete until the reference is followed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const Ref& other) : handle(Detail::CopyTable::Translate(other.handle)) {}
    Ref(Ref&&) = default;
    Ref& operator=(const Ref& other) { return *this = Ref(other); }
    Ref& operator=(Ref&&) = default;

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : handle(target ? IdOf(*target) : Handle()) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : handle(IdOf(target)) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : handle(other.Id()) {}

    /// Null when none. The pointer must not be kept.
    T* Get() const {
        if constexpr (std::derived_from<T, Tracked>) {
            return static_cast<T*>(Detail::Resolve(handle));
        } else {
            return dynamic_cast<T*>(Detail::Resolve(handle));
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) Detail::ThrowNone(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Detail::Resolve(handle) != nullptr; }

    /// None unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Detail::Resolve(handle));
    }

    Handle Id() const { return handle; }

    /// References compare by identity, also after their targets are gone, so they stay good as keys.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.Id();
    }
    bool operator==(const Tracked* other) const { return Detail::Resolve(handle) == other; }
    std::strong_ordering operator<=>(const Ref& other) const { return handle <=> other.handle; }

private:
    template <class U>
    static Handle IdOf(U& target) {
        if constexpr (std::derived_from<U, Tracked>) {
            return static_cast<const Tracked&>(target).Id();
        } else {
            return dynamic_cast<const Tracked&>(target).Id();
        }
    }

    Handle handle;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept { return ref.Id().Serial; }
};
