/*
 * Builds tweens for transforms, floats, colours and vectors and hands them to the world's
 * TweenSystem. The public functions differ in the getter, setter and blend they supply, and they
 * all end in Between, which wraps these into a two-stage callable. The system runs the outer stage
 * to read the start value and gets back the function that applies a given progress. The transform
 * functions pass the transform itself as the owner, so Kill can find their tweens by it.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/World.h"

namespace Engine::Tweens {

namespace {

TweenSystem& System() {
    return World::Get<TweenSystem>();
}

/// A tween between a value read at the start and `to`, written through `set`. Back and Elastic extrapolate.
template <class Value, class Blend>
TweenHandle Between(const Ref<Tracked>& owner, std::function<Value()> get, Value to, float seconds,
                    std::function<void(Value)> set, Blend blend) {
    // The getter runs inside the starter rather than here, so a tween that waits or follows
    // another begins from the value the property has by then. The inner function keeps its own
    // copies of the start value, the setter and the blend, since it outlives this call.
    return System().Start(owner, seconds, [get = std::move(get), set = std::move(set), to, blend] {
        const Value from = get();
        // The ends are set exactly, which blending need not give.
        return std::function<void(float)>([from, to, set, blend](float t) {
            set(t == 0 ? from : t == 1 ? to : blend(from, to, t));
        });
    });
}

// Progress is not clamped, so an overshooting ease passes the end: from 2 to 10 at t = 1.1 gives
// 10.8.
const auto linear = [](auto from, auto to, float t) { return from + (to - from) * t; };

const auto colorBlend = [](Engine::Color from, Engine::Color to, float t) {
    return Engine::Color{LerpUnclamped(from.R, to.R, t), LerpUnclamped(from.G, to.G, t), LerpUnclamped(from.B, to.B, t),
                         LerpUnclamped(from.A, to.A, t)};
};

// glm::slerp flips one end's sign when the dot product is negative, which gives the shorter arc.
// Normalizing removes rounding drift, so the setter gets a unit quaternion.
const auto turn = [](Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, t)); };

}  // namespace

TweenHandle Move(Transform& transform, Vec3 to, float seconds) {
    // The lambdas run long after this call, so they capture a Ref by value and not the reference
    // parameter.
    const Ref<Transform> target = transform;
    return Vector(
        target, [target] { return target->Position(); }, to, seconds,
        [target](Vec3 position) { target->SetPosition(position); });
}

TweenHandle MoveLocal(Transform& transform, Vec3 to, float seconds) {
    const Ref<Transform> target = transform;
    return Vector(
        target, [target] { return target->LocalPosition(); }, to, seconds,
        [target](Vec3 position) { target->SetLocalPosition(position); });
}

TweenHandle Rotate(Transform& transform, Quat to, float seconds) {
    const Ref<Transform> target = transform;
    return Between<Quat>(
        target, [target] { return target->Rotation(); }, to, seconds,
        [target](Quat rotation) { target->SetRotation(rotation); }, turn);
}

TweenHandle RotateLocal(Transform& transform, Quat to, float seconds) {
    const Ref<Transform> target = transform;
    return Between<Quat>(
        target, [target] { return target->LocalRotation(); }, to, seconds,
        [target](Quat rotation) { target->SetLocalRotation(rotation); }, turn);
}

TweenHandle Scale(Transform& transform, Vec3 to, float seconds) {
    const Ref<Transform> target = transform;
    return Vector(
        target, [target] { return target->LocalScale(); }, to, seconds,
        [target](Vec3 scale) { target->SetLocalScale(scale); });
}

TweenHandle Float(const Ref<Tracked>& owner, float from, float to, float seconds, std::function<void(float)> set) {
    // The lambda cannot convert to a float, so this picks the getter overload below and does not
    // call itself.
    return Float(
        owner, [from] { return from; }, to, seconds, std::move(set));
}

TweenHandle Float(const Ref<Tracked>& owner, std::function<float()> get, float to, float seconds,
                  std::function<void(float)> set) {
    return Between<float>(owner, std::move(get), to, seconds, std::move(set), linear);
}

// The type is written Engine::Color because plain Color names this function inside the namespace.
TweenHandle Color(const Ref<Tracked>& owner, std::function<Engine::Color()> get, Engine::Color to, float seconds,
                  std::function<void(Engine::Color)> set) {
    return Between<Engine::Color>(owner, std::move(get), to, seconds, std::move(set), colorBlend);
}

TweenHandle Vector(const Ref<Tracked>& owner, std::function<Vec3()> get, Vec3 to, float seconds,
                   std::function<void(Vec3)> set) {
    return Between<Vec3>(owner, std::move(get), to, seconds, std::move(set), linear);
}

int Kill(const Ref<Tracked>& target, bool complete) {
    // Find may give no system, in which case there is nothing to stop and the count is 0.
    TweenSystem* system = World::Find<TweenSystem>();
    return system ? system->KillAll(target, complete) : 0;
}

}  // namespace Engine::Tweens
