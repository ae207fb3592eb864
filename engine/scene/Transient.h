#pragma once

namespace Engine {

/// A field that copies of a component do not inherit: each starts with a fresh `T`. It holds what belongs to one
/// life only, such as a library's handle, and lets a component with such a field keep its implicit copy constructor.
template <class T>
class Transient {
public:
    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) = delete;

    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }

private:
    T value{};
};

}  // namespace Engine
