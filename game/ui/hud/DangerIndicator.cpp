#include "game/ui/hud/DangerIndicator.h"

#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Log.h"

namespace Game::UI {

void DangerIndicator::OnCreate() {
    if (!instance) instance = this;
    if (Panel) panelImage = Panel->Find<Image>();
    if (!panelImage) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    IsActive = true;  // so that the start hides the panel however it was authored
    Deactivate();
}

void DangerIndicator::Activate(std::string text) {
    if (IsActive) return;
    message = std::move(text);
    if (Text) Text->SetText(message);
    if (Panel) Panel->SetActive(true);
    IsActive = true;
}

void DangerIndicator::Deactivate() {
    if (!IsActive) return;
    if (Panel) Panel->SetActive(false);
    IsActive = false;
}

void DangerIndicator::OnFrame() {
    if (!IsActive || !panelImage) return;
    // A fade runs until it reaches its end; then the next one turns back.
    const float alpha = panelImage->Alpha();
    if (increase && alpha >= MaxAlpha) {
        Tweens::Fade(*panelImage, MinAlpha, Duration).SetEase(Ease::Linear).SetRealTime();
        increase = false;
    } else if (!increase && alpha <= MinAlpha) {
        Tweens::Fade(*panelImage, MaxAlpha, Duration).SetEase(Ease::Linear).SetRealTime();
        increase = true;
    }
}

}  // namespace Game::UI
