#pragma once

#include <memory>
#include <string>

#include "game/Game.h"

namespace Engine {
class Texture;
}

namespace Game {

/// The player's health in the zombie sample: an upright bar that empties from the top.
class HealthBar final : public Component {
public:
    static Ref<HealthBar> Instance() { return FindInScene<HealthBar>(); }

    float PosX = 0.02f, PosY = 0.3f;  ///< Fractions of the screen, from the top left.
    std::shared_ptr<Engine::Texture> HealthBarFull, HealthBarEmpty;

    /// Negative health shows as a sliver.
    void SetHealth(float h) { health = h < 0 ? 0.1f : h; }
    float Health() const { return health; }

private:
    void OnFrame() override;

    float health = 100;
};

/// The tally of the zombie sample: worms killed above, zombies killed below, over a picture.
class ZombieHUD final : public Component {
public:
    static Ref<ZombieHUD> Instance() { return FindInScene<ZombieHUD>(); }

    std::shared_ptr<Engine::Texture> HUD;
    Vec2 Position{0.9f, 0.7f};  ///< Fractions of the screen, from the top left.
    Vec2 Size{0.08f, 0.26f};    ///< Fractions of the screen; the picture keeps its shape inside.
    Vec2 Pos2{0.95f, 0.74f};    ///< Where the text begins.
    float Size2 = 0.05f;        ///< Font size, as a fraction of the screen height.
    std::string Text;

    void ZombieKilled() { ++zombies; }
    void WormKilled() { ++worms; }
    int Zombies() const { return zombies; }
    int Worms() const { return worms; }

private:
    void OnFrame() override;

    int zombies = 0, worms = 0;
};

/// Puts zombies and worms into the sample's scene.
class ZombieSpawner final : public Component {
public:
    static Ref<ZombieSpawner> Instance() { return FindInScene<ZombieSpawner>(); }

    static constexpr int HellCount = 10;  ///< Of each kind.

    Ref<const SceneObject> ZombiePrefab, WormPrefab;

    /// None without a template.
    Ref<SceneObject> SpawnZombieAt(Vec3 point);
    Ref<SceneObject> SpawnWormAt(Vec3 point);
    Ref<SceneObject> SpawnZombie() { return SpawnZombieAt(GetTransform().Position()); }
    Ref<SceneObject> SpawnWorm() { return SpawnWormAt(GetTransform().Position()); }
    void SpawnHell();
    /// `SpawnHell` the first time only.
    void SpawnHellOnce();

private:
    bool spawnHell = false;
};

}  // namespace Game
