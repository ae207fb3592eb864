#include "content/panels/LoadoutScreens.h"

#include "content/panels/ChooseWeaponScreen.h"
#include "content/panels/PowerUpStatus.h"
#include "content/panels/UpgradeScreen.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRect.h"

namespace Content::Panels {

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
}

}  // namespace Content::Panels
