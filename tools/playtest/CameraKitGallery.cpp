// The camera kit's demonstration scenes, each a few seconds after it started.
#include "engine/render/Camera.h"
#include "game/camera/demo/EnemyAI.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

void Settle(Harness::Stage& stage) {
    // The pointer rests mid-screen, away from the border that moves the strategy view.
    Harness::Fingers(stage).MoveMouse({640, 360});
    stage.AdvanceSeconds(4);
}

/// The zombie sample with the nearest zombie clicked: the hero closes in and shoots.
void Fight(Harness::Stage& stage) {
    Settle(stage);
    const Engine::Ref<Game::Zombie> zombie = Engine::FindInScene<Game::Zombie>();
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    if (!zombie || !camera) return;
    Harness::Fingers fingers(stage);
    fingers.MoveMouse(
        Engine::Vec2(camera->WorldToScreenPoint(zombie->GetTransform().Position() + Engine::Vec3(0, 1, 0))));
    stage.AdvanceFrames(1);
    fingers.PressMouse();
    stage.AdvanceFrames(3);
    fingers.ReleaseMouse();
    stage.AdvanceSeconds(3.5);
}

const bool added = [] {
    for (const auto& [scene, name] :
         {std::pair{"CameraKit", "camera-kit"}, std::pair{"CameraKitOrbit", "camera-kit-orbit"},
          std::pair{"CameraKitRPG", "camera-kit-rpg"}, std::pair{"CameraKitRTS", "camera-kit-rts"},
          std::pair{"CameraKitShop", "camera-kit-shop"}}) {
        AddToGallery({scene, {{name, Settle}}});
    }
    AddToGallery({"CameraKitZombies", {{"camera-kit-zombies", Settle}, {"camera-kit-zombies-fight", Fight}}});
    return true;
}();

}  // namespace
}  // namespace Playtest
