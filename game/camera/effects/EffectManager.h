#pragma once

#include <vector>

#include "game/camera/effects/CameraEffect.h"
#include "game/camera/effects/CameraEffectsType.h"

namespace Game {

/// Keeps the camera effects, which are components on its own object, and advances those that play once a frame,
/// after the camera mode has placed the camera.
class EffectManager final : public Component {
public:
    /// The manager that was created; none is made on demand.
    static Ref<EffectManager> Instance() { return instance; }

    /// The effect of that kind's class; none for a value that names no kind.
    Ref<CameraEffect> Create(CameraEffects::Type type);

    /// The effect of class T on the manager's object, set up; added, registered and set up if there is none.
    template <std::derived_from<CameraEffect> T>
    T& Create() {
        if (const Ref<T> found = Find<T>()) {
            SetUp(*found);
            return *found;
        }
        T& effect = GetObject().Add<T>();
        SetUp(effect);
        return effect;
    }

    void Register(CameraEffect& effect);
    void Delete(CameraEffect& effect);
    void StopAll();
    /// Advances every playing effect, in the order they were registered. A paused frame moves nothing.
    void PostUpdate();

private:
    void OnCreate() override { instance = this; }
    /// Registers and initialises an effect that is not yet.
    void SetUp(CameraEffect& effect);

    static inline Ref<EffectManager> instance;

    std::vector<Ref<CameraEffect>> effects;
};

}  // namespace Game
