#pragma once

#include "game/Game.h"

namespace Game::Weapons {

/// Bursts the particle systems on its object at a point of the world, for hits.
class HitEffectPlayer : public Component {
public:
    int EmitCount = 12;  ///< Particles of each system per burst.

    void Emit(Vec3 position);

protected:
    HitEffectPlayer() = default;
    HitEffectPlayer(const HitEffectPlayer&) = default;
};

/// The scene's blood burst.
class BloodHitEffect final : public HitEffectPlayer {
public:
    /// The stored player, else the one in the scene; none when there is none.
    static Ref<BloodHitEffect> Instance();

private:
    void OnCreate() override { instance = this; }
    static inline Ref<BloodHitEffect> instance;
};

/// The scene's burst of sparks, for hits on metal.
class SparksHitEffect final : public HitEffectPlayer {
public:
    static Ref<SparksHitEffect> Instance();

private:
    void OnCreate() override { instance = this; }
    static inline Ref<SparksHitEffect> instance;
};

}  // namespace Game::Weapons
