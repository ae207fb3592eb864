#pragma once

#include <typeinfo>
#include <unordered_map>

namespace Engine {

/// `dynamic_cast<T*>(object)`, cheap when it fails. A cast that fails searches the whole of the object's class tree,
/// and most casts among an object's components fail; whether a class has `T` among its bases never changes, so each
/// class's answer is kept, in a table for each `T` on each thread, and only an object whose class has it is cast.
template <class T, class Base>
T* KnownCast(Base* object) {
    if (!object) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const std::type_info* type = &typeid(*object);
    auto found = known.find(type);
    if (found == known.end()) found = known.emplace(type, dynamic_cast<T*>(object) != nullptr).first;
    return found->second ? dynamic_cast<T*>(object) : nullptr;
}

}  // namespace Engine
