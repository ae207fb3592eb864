#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorKey.h"

namespace Engine {

class Component;
class SceneObject;

/// Which component methods clip events call. A class registers a method under an event's name, once, for instance
/// from its `OnCreate`; from then on every clip event of that name calls the method on each running component of
/// that class on the animated object.
///
///     AnimationEvents::Register("ClimbStart", &HumanoidMotor::ClimbStart);
class AnimationEvents {
public:
    template <class T>
    static void Register(std::string_view name, void (T::*method)()) {
        Add(name, typeid(T), Identify(method), [method](Component& receiver, const ClipEvent&) {
            if (T* target = dynamic_cast<T*>(&receiver)) (target->*method)();
        });
    }

    /// For methods that read the event's values.
    template <class T>
    static void Register(std::string_view name, void (T::*method)(const ClipEvent&)) {
        Add(name, typeid(T), Identify(method), [method](Component& receiver, const ClipEvent& event) {
            if (T* target = dynamic_cast<T*>(&receiver)) (target->*method)(event);
        });
    }

    /// Calls every registered method of that name on the object's running components. An exception ends only the
    /// call that raised it.
    static void Send(SceneObject& target, const ClipEvent& event);

private:
    using Call = std::function<void(Component&, const ClipEvent&)>;
    using MethodIdentity = std::array<unsigned char, 2 * sizeof(void*)>;

    template <class Method>
    static MethodIdentity Identify(Method method) {
        static_assert(sizeof method <= sizeof(MethodIdentity));
        MethodIdentity identity{};
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }

    static void Add(std::string_view name, std::type_index type, MethodIdentity method, Call call);
};

}  // namespace Engine
