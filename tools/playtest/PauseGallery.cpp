// The gameplay screen with its pause panel open.
#include "content/panels/PausePanel.h"
#include "engine/canvas/CanvasRect.h"
#include "tools/harness/Fingers.h"
#include "tools/playtest/Gallery.h"

namespace Playtest {
namespace {

using namespace Engine;

void OpenPausePanel(Harness::Stage& stage) {
    const Ref<SceneObject> button = FindObject(Content::Panels::PauseButtonName);
    if (!button) return;
    Harness::Fingers(stage).Tap(CanvasRect::Of(*button)->ScreenRect().Center());
    stage.AdvanceFrames(2);
}

const bool added = AddToGallery({"GamePlay", {{"pause-panel", OpenPausePanel}}});

}  // namespace
}  // namespace Playtest
