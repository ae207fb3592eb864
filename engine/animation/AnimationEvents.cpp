#include "engine/animation/AnimationEvents.h"

#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

struct Receiver {
    AnimatorKey Key;
    std::type_index Type;
    std::array<unsigned char, 2 * sizeof(void*)> Method;
    std::function<void(Component&, const ClipEvent&)> Call;
};

/// In order of registration, so that the methods of one component run in a fixed order.
std::vector<Receiver>& Receivers() {
    static std::vector<Receiver> receivers;
    return receivers;
}

}  // namespace

void AnimationEvents::Add(std::string_view name, std::type_index type, MethodIdentity method, Call call) {
    const AnimatorKey key(name);
    std::vector<Receiver>& receivers = Receivers();
    const bool known = std::ranges::any_of(receivers, [&](const Receiver& receiver) {
        return receiver.Key == key && receiver.Type == type && receiver.Method == method;
    });
    if (!known) receivers.push_back({key, type, method, std::move(call)});
}

void AnimationEvents::Send(SceneObject& target, const ClipEvent& event) {
    const AnimatorKey key(event.Name);
    const std::vector<Receiver>& receivers = Receivers();
    // By index: a call may add components or register methods.
    for (std::size_t c = 0; c < target.Components().size(); ++c) {
        Component& component = *target.Components()[c];
        for (std::size_t r = 0; r < receivers.size(); ++r) {
            if (receivers[r].Key != key || !component.IsRunning()) continue;
            const auto call = receivers[r].Call;  // Copied: the list may grow during the call.
            Guarded(component, [&] { call(component, event); });
        }
    }
}

}  // namespace Engine
