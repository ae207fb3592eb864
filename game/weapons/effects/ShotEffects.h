#pragma once

#include <vector>

#include "game/Game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game::Weapons {

/// A muzzle emitter: it moves to the muzzle, faces along the shot and plays its particles.
class GunSFX : public Component {
public:
    std::vector<Ref<ParticleSystem>> emmiters;

    void Emit(Vec3 position, Vec3 direction);

protected:
    void OnCreate() override;
};

/// The scene's bullet traces, emitted the same way.
class TraceSFX final : public GunSFX {
public:
    static inline Ref<TraceSFX> Instance;

private:
    void OnCreate() override {
        GunSFX::OnCreate();
        Instance = this;
    }
};

}  // namespace Game::Weapons
