/*
 * Gathers the separate registration calls of three scenes behind the one function main uses.
 */
#include "content/Content.h"

#include "content/scenes/CameraKit.h"
#include "content/scenes/CheatsScene.h"
#include "content/scenes/GamePlay.h"

namespace Content {

void RegisterScenes() {
    Scenes::RegisterGamePlay();
    Scenes::RegisterCameraKit();
    Scenes::RegisterCheats();
}

}  // namespace Content
