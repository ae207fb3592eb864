// The camera kit's demonstration scenes, each a few seconds after it started.
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

void Settle(Harness::Stage& stage) {
    // The pointer rests mid-screen, away from the border that moves the strategy view.
    Harness::Fingers(stage).MoveMouse({640, 360});
    stage.AdvanceSeconds(4);
}

const bool added = [] {
    for (const auto& [scene, name] :
         {std::pair{"CameraKit", "camera-kit"}, std::pair{"CameraKitOrbit", "camera-kit-orbit"},
          std::pair{"CameraKitRPG", "camera-kit-rpg"}, std::pair{"CameraKitRTS", "camera-kit-rts"},
          std::pair{"CameraKitShop", "camera-kit-shop"}}) {
        AddToGallery({scene, {{name, Settle}}});
    }
    return true;
}();

}  // namespace
}  // namespace Playtest
