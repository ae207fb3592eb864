#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Game::Character::Extras {

/// The scene's one explosion emitter: the bang at the place, and a pooled effect that shows there for a while, or the
/// emitter's own particles when no effect is given.
class ExplosionSFX final : public Component {
public:
    float PrefabDestructTime = 3;            ///< Seconds of game time the effect shows before it goes back to its pool.
    Ref<const SceneObject> ExplosionPrefab;  ///< The effect of the latest call.

    /// The one in the scene; none without one.
    static Ref<ExplosionSFX> Instance();

    void Emit(Vec3 pos, const Ref<const SceneObject>& prefub) { Emit(pos, prefub, nullptr, 1); }
    /// `customSound` plays at `customVolume` instead of the explosion sound.
    void Emit(Vec3 pos, const Ref<const SceneObject>& prefub, const AudioClip* customSound, float customVolume);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> emmiters;
    static inline Ref<ExplosionSFX> instance;
};

}  // namespace Game::Character::Extras
