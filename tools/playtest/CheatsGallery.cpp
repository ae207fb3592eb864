// The testers' cheat panel on its plaza, after a few of its buttons were pressed.
#include "engine/canvas/CanvasRect.h"
#include "engine/render/RenderSystem.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

void PressMoneyAndExperience(Harness::Stage& stage) {
    World::Get<RenderSystem>().AssumeScreenSize({1280, 720});
    stage.AdvanceFrames(30);
    for (const char* name : {"CheatMoney", "CheatExperience"}) {
        if (const Ref<SceneObject> button = FindObject(name, Inactive::Include))
            Harness::Fingers(stage).Tap(CanvasRect::Of(*button)->ScreenRect().Center());
        stage.AdvanceFrames(2);
    }
    stage.AdvanceFrames(30);
}

const bool added = AddToGallery({"Cheats", {{"cheats-panel", PressMoneyAndExperience}}});

}  // namespace
}  // namespace Playtest
