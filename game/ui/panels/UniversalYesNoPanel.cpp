#include "game/ui/panels/UniversalYesNoPanel.h"

#include "engine/canvas/CanvasButton.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Scenes.h"
#include "game/core/startup/GameplayUtils.h"

namespace Game::UI {
namespace {

Vec3 AnchoredOf(const Ref<CanvasButton>& button) {
    if (!button) return {};
    const CanvasRect* rect = CanvasRect::Of(button->GetObject());
    return rect ? Vec3(rect->AnchoredPosition(), 0) : Vec3();
}

void PlaceAt(const Ref<CanvasButton>& button, Vec3 position) {
    if (!button) return;
    if (CanvasRect* rect = CanvasRect::Of(button->GetObject())) rect->SetAnchoredPosition(Vec2(position));
}

void Show(const Ref<CanvasButton>& button, bool on) {
    if (button) button->GetObject().SetActive(on);
}

}  // namespace

// The positions are read as the dialog is made, so that a question asked before its first frame already finds them.
void UniversalYesNoPanel::OnCreate() {
    instance = this;
    YesButtonPos = AnchoredOf(YesButton);
    NoButtonPos = AnchoredOf(NoButton);
}

void UniversalYesNoPanel::OnDestroy() {
    if (instance == this) instance = nullptr;
}

bool UniversalYesNoPanel::IsOpen() const {
    return Content && Content->IsActive();
}

void UniversalYesNoPanel::SetHeader(const std::string& header) {
    if (!header.empty() && HeaderText) HeaderText->SetText(header);
}

void UniversalYesNoPanel::Freeze() {
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::DisplayOffer(const std::string& header, const std::string& message, Action onYesAction,
                                       Action onNoAction, bool disableYesBitton, bool IsNOtWatchAdPopup) {
    if (Content) Content->SetActive(true);
    SetHeader(header);
    Show(YesButton, true);
    Show(NoButton, true);
    if (CrossButton) CrossButton->SetActive(false);
    PlaceAt(YesButton, IsNOtWatchAdPopup ? YesButtonPos : NoButtonPos);
    PlaceAt(NoButton, IsNOtWatchAdPopup ? NoButtonPos : YesButtonPos);
    if (watchAdIcon && Scenes::CurrentName() == "Menu") watchAdIcon->SetActive(false);
    if (MessageText) MessageText->SetText(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    if (YesButton) YesButton->SetInteractable(!disableYesBitton);
    Freeze();
}

void UniversalYesNoPanel::DisplayOffer(const std::string& message, Action onYesAction) {
    DisplayOffer("", message, std::move(onYesAction), nullptr, false, true);
}

// A message after a question whose Yes was disabled makes Yes clickable again, or its confirm could never be tapped.
void UniversalYesNoPanel::DisplayMessage(const std::string& header, const std::string& message, Action onYesAction,
                                         bool showYes) {
    if (Content) Content->SetActive(true);
    SetHeader(header);
    PlaceAt(YesButton, {0, YesButtonPos.y, 0});
    Show(NoButton, false);
    Show(YesButton, showYes);
    if (YesButton) YesButton->SetInteractable(true);
    if (CrossButton) CrossButton->SetActive(true);
    if (watchAdIcon) watchAdIcon->SetActive(false);
    if (MessageText) MessageText->SetText(message);
    currentYesAction = std::move(onYesAction);
    Freeze();
}

// The action runs from a copy: it may ask the next question, which replaces the stored actions while it still runs
// (a Yes that finds too little money offers a video).
void UniversalYesNoPanel::YesClick() {
    const Action action = currentYesAction;
    if (action) action();
}

void UniversalYesNoPanel::NoClick() {
    const Action action = currentNoAction;
    if (action) action();
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    if (timeWasFrozen) GameplayUtils::ResumeGame();
    if (Content) Content->SetActive(false);
    timeWasFrozen = false;
}

}  // namespace Game::UI
