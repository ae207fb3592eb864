// Pictures of the island city: from the air, and each district from the street.
#include "content/scenes/GamePlay.h"
#include "engine/render/Camera.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

/// Puts the main camera at `from`, looking at `at`.
std::function<void(Harness::Stage&)> Look(Vec3 from, Vec3 at, float fieldOfView = 60) {
    return [=](Harness::Stage&) {
        const Ref<SceneObject> camera = FindObject(Content::Scenes::MainCameraName);
        camera->GetTransform().SetPose(from, LookRotation(at - from));
        camera->Find<Engine::Camera>()->FieldOfView = fieldOfView;
    };
}

const bool added = AddToGallery({"GamePlay",
                                 {
                                     {"city-aerial", Look({-520, 420, -620}, {0, 0, 0}, 50)},
                                     {"city-downtown", Look({-55, 1.7f, -48}, {40, 12, 10})},
                                     {"city-housing", Look({-300, 1.7f, 210}, {-230, 3, 240})},
                                     {"city-port", Look({300, 1.7f, -250}, {360, 8, -150})},
                                     {"city-park", Look({-210, 1.7f, -10}, {-150, 4, 30})},
                                     {"city-beach", Look({-200, 2, -400}, {-120, 0, -420})},
                                 }});

}  // namespace
}  // namespace Playtest
