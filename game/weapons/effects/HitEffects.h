#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Weapons {

/// The particles that mark a hit at a point of the world.
class BaseHitEffect : public Component {
public:
    std::vector<Ref<ParticleSystem>> emmiters;

    virtual void Emit(Vec3 position) = 0;

protected:
    BaseHitEffect() = default;
    BaseHitEffect(const BaseHitEffect&) = default;
};

/// The scene's blood on hits: a pooled splash chosen at random from its templates, or its own particles without any.
class BloodHitEffect final : public BaseHitEffect {
public:
    static constexpr float SplashLifeTime = 5;  ///< Seconds before a pooled splash goes back.

    float DestructPrefabTime = 0;
    std::vector<Ref<const SceneObject>> BloodSFXPrefabs;

    /// The one that woke last; none when the scene has none.
    static Ref<BloodHitEffect> Instance() { return instance; }
    void Emit(Vec3 position) override;

private:
    void OnCreate() override;
    static inline Ref<BloodHitEffect> instance;
};

/// The scene's sparks on hits on metal.
class SparksHitEffect final : public BaseHitEffect {
public:
    std::vector<Ref<ParticleSystem>> m_Particles;
    int countEmit = 1;  ///< Particles of each system a hit.

    static Ref<SparksHitEffect> Instance() { return instance; }
    void Emit(Vec3 position) override;

private:
    void OnCreate() override { instance = this; }
    static inline Ref<SparksHitEffect> instance;
};

}  // namespace Game::Weapons
