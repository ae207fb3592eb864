#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
class ScreenEffect;
}  // namespace Engine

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

/// A scene's spray of particles, moved where it is asked for: the base of blood, sparks and water splashes.
class PlacedSFX : public Component {
public:
    std::vector<Ref<ParticleSystem>> emmiters;

    virtual void Emit(Vec3 position);

protected:
    PlacedSFX() = default;
    PlacedSFX(const PlacedSFX&) = default;
    void OnCreate() override;
};

/// Blood where a shot finds a body that it cannot hurt: a pooled splash from its templates, or its own particles.
class BloodSFX final : public PlacedSFX {
public:
    std::vector<Ref<const SceneObject>> BloodSFXPrefabs;

    static Ref<BloodSFX> Instance() { return instance; }
    void Emit(Vec3 position) override;

private:
    void OnCreate() override;
    static inline Ref<BloodSFX> instance;
};

/// Sparks and grit where a shot strikes a wall, the ground or metal.
class SparksSFX final : public PlacedSFX {
public:
    static Ref<SparksSFX> Instance() { return instance; }

private:
    void OnCreate() override;
    static inline Ref<SparksSFX> instance;
};

/// The splash where a shot meets the water.
class WaterSpraySFX final : public PlacedSFX {
public:
    static Ref<WaterSpraySFX> Instance() { return instance; }

private:
    void OnCreate() override;
    static inline Ref<WaterSpraySFX> instance;
};

/// The red rim on the screen when the hero is hurt, fading over `FadeoutTimer` seconds from `MaxAlpha`.
class BloodScreenSplash final : public Component {
public:
    float FadeoutTimer = 1;
    float MaxAlpha = 0.5f;
    Ref<ScreenEffect> Look;  ///< The pass over the picture that draws it; its "uSplash" alpha follows `Alpha`.

    static Ref<BloodScreenSplash> Instance() { return instance; }
    void Hit() { timeout = FadeoutTimer; }
    float Timeout() const { return timeout; }
    /// How strongly the splash shows now, from `MaxAlpha` just after a hit down to 0.
    float Alpha() const;

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    float timeout = 0;
    static inline Ref<BloodScreenSplash> instance;
};

}  // namespace Game::Weapons
