#include "content/panels/LoadoutScreens.h"

#include "content/panels/ChooseWeaponScreen.h"
#include "content/panels/PausePanel.h"
#include "content/panels/PowerUpStatus.h"
#include "content/panels/UpgradeScreen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Toggle.h"
#include "game/ui/hud/UIGame.h"
#include "game/weapons/aiming/TargetManager.h"

namespace Content::Panels {

namespace {

/// Hides the pause button while the panel it sits on is open, however the panel opens and closes.
class HidesThePauseButton final : public Component {
public:
    Ref<SceneObject> PauseButton;

private:
    void OnEnable() override {
        if (PauseButton) PauseButton->SetActive(false);
    }
    void OnDisable() override {
        if (PauseButton) PauseButton->SetActive(true);
    }
};

void HidePauseWhileOpen(const char* panelName) {
    const Ref<SceneObject> panel = FindObject(panelName, Inactive::Include);
    if (panel) panel->Add<HidesThePauseButton>().PauseButton = FindObject(PauseButtonName, Inactive::Include);
}

}  // namespace

void HoldTheGame(SceneObject& panel, bool hold) {
    panel.SetActive(hold);
    const Ref<Game::UI::UIGame> game = Game::UI::UIGame::Instance();
    if (!game) return;
    if (hold) {
        game->Pause(false);
    } else {
        game->Resume();
    }
}

void AddLoadoutScreens(SceneObject& hud, Game::Player& player) {
    SceneObject& root = SceneObject::Create("LoadoutCanvas");
    root.Add<CanvasRect>();
    Canvas& canvas = root.Add<Canvas>();
    canvas.ReferenceResolution = {1920, 1080};
    canvas.MatchWidthOrHeight = 1;
    canvas.SortOrder = 11;  // over the pause button, so that a panel is closed before the game is paused
    AddChooseWeaponScreen(root, hud, player);
    AddUpgradeScreen(root, hud);
    AddPowerUpStatus(hud);
    for (const char* panel : {ChooseWeaponPanelName, UpgradePanelName}) HidePauseWhileOpen(panel);
    // The pause panel's auto-aim switch shows the aiming service's setting.
    const Ref<Game::Weapons::TargetManager> aiming = FindInScene<Game::Weapons::TargetManager>();
    const Ref<SceneObject> autoAim = FindObject(AutoAimSwitchName, Inactive::Include);
    if (aiming && autoAim) aiming->AutoAimToggle = autoAim->Find<Toggle>();
}

}  // namespace Content::Panels
