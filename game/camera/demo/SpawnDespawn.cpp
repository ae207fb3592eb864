/*
 * Spawns and removes a single character and switches the camera's target and mode along with it.
 */
#include "game/camera/demo/SpawnDespawn.h"

#include "game/camera/CameraManager.h"
#include "game/camera/modes/CameraMode.h"

namespace Game {

CameraManager* SpawnDespawn::Manager() {
    if (!cameraManager) cameraManager = CameraManager::Instance();
    return cameraManager.Get();
}

void SpawnDespawn::Spawn() {
    // One character at a time: a second call changes nothing until Despawn has cleared the
    // reference.
    if (!CharacterControllerPrefab || CharacterControllerCurrent) return;
    CharacterControllerCurrent = Instantiate(*CharacterControllerPrefab, {.Position = position});
    if (CameraManager* manager = Manager()) {
        // The target is set first, so the start mode begins with the new character already in
        // place.
        manager->SetCameraTarget(CharacterControllerCurrent->GetTransform());
        manager->SetMode(manager->ActivateModeOnStart);
    }
}

void SpawnDespawn::Despawn() {
    if (!CharacterControllerCurrent) return;
    // Read before Destroy, while the character still has a transform to ask.
    position = CharacterControllerCurrent->GetTransform().Position();
    Destroy(CharacterControllerCurrent);
    CharacterControllerCurrent = nullptr;
    if (CameraManager* manager = Manager()) manager->SetMode(Ref<CameraManager::CameraMode>());
}

}  // namespace Game
