// The gameplay screen with its pause panel open.
#include "content/Content.h"
#include "content/panels/PausePanel.h"
#include "engine/canvas/CanvasRect.h"
#include "game/core/quality/QualityManager.h"
#include "tools/harness/Fingers.h"
#include "tools/harness/Picture.h"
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

/// The open panel on the narrowest and the widest screens a phone or tablet has: 4:3 and 21:9.
void DrawAspects(const std::filesystem::path& folder) {
    Harness::Stage stage;
    Content::RegisterScenes();
    Game::QualityManager::ChangeQuality(Game::QualityManager::UltraQualityLevelIndex, false);
    stage.EnterScene("GamePlay");
    stage.AdvanceFrames(30);
    OpenPausePanel(stage);
    for (const auto& [name, width] : {std::pair{"pause-panel-4x3.png", 960}, std::pair{"pause-panel-21x9.png", 1680}}) {
        // Drawing off screen gives the screen the picture's size, and the canvases fit it as the next frame begins.
        Harness::Picture::Draw(width, 720);
        stage.AdvanceFrames(1);
        Harness::DrawToPng(folder / name, width, 720);
    }
}

const bool added = AddToGallery({"GamePlay", {{"pause-panel", OpenPausePanel}}});
const bool aspects = AddToGallery("pause-aspects", DrawAspects);

}  // namespace
}  // namespace Playtest
