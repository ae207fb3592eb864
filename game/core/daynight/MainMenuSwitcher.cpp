/*
 * Draws one index for both the objects and the lighting set, so that they agree: 1 shows the sun
 * and clouds, 0 the stars. Without a `LightMapsManager` on its object nothing changes.
 */
#include "game/core/daynight/MainMenuSwitcher.h"

#include "engine/math/Random.h"
#include "engine/render/Light.h"
#include "game/core/daynight/LightMapsManager.h"

namespace Game {

void MainMenuSwitcher::OnFirstFrame() {
    const Ref<LightMapsManager> lightmaps = GetObject().Find<LightMapsManager>();
    if (!lightmaps) return;
    const int look = Random().Range(0, static_cast<int>(lightmaps->Infos.size()));
    if (look != 0 && look != 1) return;
    const bool sunny = look == 1;
    if (Sun) Sun->GetObject().SetActive(sunny);
    if (Stars) Stars->SetActive(!sunny);
    if (Clouds) Clouds->SetActive(sunny);
    lightmaps->Switch(look);
}

}  // namespace Game
