#pragma once

#include <optional>
#include <vector>

#include "engine/math/Random.h"
#include "game/Game.h"

namespace Game {

/// Keeps clouds drifting through a box: its transform's scale is the box's size, and the clouds drift along its
/// forward axis until they are `DistnceToDeSpawn` from its centre, when they go back to the pool and come again
/// inside the box.
class CloudSpawner final : public Component {
public:
    std::vector<Ref<const SceneObject>> Clouds;        ///< The templates; each new cloud copies a random one.
    std::vector<Ref<SceneObject>> CloudsPool;          ///< Made and switched off.
    std::vector<Ref<SceneObject>> CloudsPool_Spawned;  ///< Drifting.
    int poolSize = 100;
    float SpawnRate = 1;  ///< Seconds of game time between spawns.
    int CountPerSpawn = 1;
    float DistnceToDeSpawn = 50;  ///< Metres from the centre at which a cloud goes back to the pool.
    float speed = 2;              ///< Metres a second.
    std::uint64_t Seed = 1;       ///< Of the clouds' own random stream, so that they never change how the game plays.

private:
    void OnFirstFrame() override;

    Routine FillPool();
    Routine FirstSpread();
    Routine SteadySpawning();
    /// Takes the last pooled cloud to a random point `ahead` metres along the box and sets it drifting.
    void Spawn(float ahead);
    Routine Move(Ref<SceneObject> cloud);
    float Around(float half) { return random->Range(-half, half); }

    std::optional<RandomStream> random;
};

}  // namespace Game
