#pragma once

#include "game/Game.h"

namespace Game {

class CameraManager;

/// Brings a character into the scene and takes it away again, handing the camera over each time: a spawned
/// character becomes the camera's target in its start mode, and without one no mode is current.
class SpawnDespawn final : public Component {
public:
    Ref<const SceneObject> CharacterControllerPrefab;  ///< The character's template.
    Ref<SceneObject> CharacterControllerCurrent;
    Ref<CameraManager> cameraManager;  ///< The scene's when unset.
    Vec3 position;                     ///< Where the next character appears; a despawn keeps the last one's.

    void Spawn();
    void Despawn();

private:
    CameraManager* Manager();
};

}  // namespace Game
