/*
 * Clears any leftover pause when the screen is created, then passes pause and resume requests to
 * `GameplayUtils` and polls the screenshot key.
 */
#include "game/ui/hud/UIGame.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "game/core/startup/GameplayUtils.h"

namespace Game::UI {

// A scene starts running, whatever the last one left behind.
void UIGame::OnCreate() {
    Time::SetScale(1);
    GameplayUtils::ResumeGame();
    instance = this;
}

void UIGame::OnDestroy() {
    // Leaves the pointer alone if another screen has registered since.
    if (instance == this) instance = nullptr;
}

void UIGame::OnFrame() {
    if (World::Get<InputSystem>().KeyWentDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
}

void UIGame::Pause(bool /*isShowInterstitial*/) {
    // Handlers run before the game is paused.
    if (OnPausePanelOpen.HasHandlers()) OnPausePanelOpen.Raise();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

}  // namespace Game::UI
