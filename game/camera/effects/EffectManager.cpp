/*
 * Creates camera effects by kind, keeps the list of them and advances the playing ones. Creation
 * by kind goes through the template Create, which reuses an effect already on the object, so there
 * is one of each class to play again.
 */
#include "game/camera/effects/EffectManager.h"

#include "game/camera/effects/FireKick.h"
#include "game/camera/effects/Gestures.h"
#include "game/camera/effects/Shakes.h"
#include "game/camera/effects/SpringEffects.h"

namespace Game {

Ref<CameraEffect> EffectManager::Create(CameraEffects::Type type) {
    switch (type) {
        case CameraEffects::Type::Explosion: return Create<ExplosionCFX>();
        case CameraEffects::Type::Stomp: return Create<Stomp>();
        case CameraEffects::Type::Earthquake: return Create<Earthquake>();
        case CameraEffects::Type::Yes: return Create<Yes>();
        case CameraEffects::Type::No: return Create<No>();
        case CameraEffects::Type::FireKick: return Create<FireKick>();
        case CameraEffects::Type::SprintShake: return Create<SprintShake>();
    }
    return nullptr;
}

void EffectManager::SetUp(CameraEffect& effect) {
    // An effect already listed returns before Init, which would stop it if it were playing.
    if (std::ranges::find(effects, Ref<CameraEffect>(effect)) != effects.end()) return;
    Register(effect);
    effect.Init();
}

void EffectManager::Register(CameraEffect& effect) {
    effects.emplace_back(effect);
}

void EffectManager::Delete(CameraEffect& effect) {
    // Only the list entry goes; creating that class again finds the component and sets it up anew.
    std::erase(effects, Ref<CameraEffect>(effect));
}

void EffectManager::StopAll() {
    for (const Ref<CameraEffect>& effect : effects) {
        if (effect) effect->Stop();
    }
}

void EffectManager::PostUpdate() {
    // While paused the camera mode leaves the camera where it was; an effect that moved it now would push it further
    // on every frame of the pause.
    if (Time::Delta() <= 0) return;
    // Drops references whose effect no longer exists before the pass begins.
    std::erase_if(effects, [](const Ref<CameraEffect>& effect) { return !effect; });
    // Walks a copy, because an effect's update may register or delete effects and so change the
    // list under the loop.
    for (const Ref<CameraEffect>& effect : std::vector(effects)) {
        if (effect && effect->Playing()) effect->PostUpdate();
    }
}

}  // namespace Game
