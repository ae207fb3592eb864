/*
 * Copies one lighting set into the render environment, either by index or by stepping through the
 * list.
 */
#include "game/core/daynight/LightMapsManager.h"

#include "engine/render/RenderSystem.h"
#include "game/camera/events/UnderwaterEffect.h"

namespace Game {

void LightMapsManager::Switch(int index) {
    if (index < 0 || index >= static_cast<int>(Infos.size())) return;
    const LightMapInfo& info = Infos[static_cast<std::size_t>(index)];
    Environment& environment = World::Get<RenderSystem>().Environment;
    environment.SkyZenith = info.SkyZenith;
    environment.SkyHorizon = info.SkyHorizon;
    environment.SkyGround = info.SkyGround;
    environment.AmbientSky = info.AmbientSky;
    environment.AmbientGround = info.AmbientGround;
    environment.AmbientIntensity = info.AmbientIntensity;
    // The switch runs every frame, so it takes the effect that was created rather than searching the scene.
    const Ref<UnderwaterEffect> underwater = UnderwaterEffect::Created();
    // The effect gets the new colour even while it is off, so its normal colour keeps matching the
    // current set.
    if (underwater) underwater->noramalColor = info.FogColor;
    if (!underwater || !underwater->effectEnabled) environment.FogColor = info.FogColor;
}

// Steps on from `LightingMode`, which the overloads with an argument leave alone. With three sets
// it goes 0, 1, 2 and back to 0; with none it records 0 and the scene stays unchanged.
void LightMapsManager::OnEnable_() {
    int next = static_cast<int>(LightingMode) + 1;
    if (next >= static_cast<int>(Infos.size())) next = 0;
    LightingMode = static_cast<LightingModes>(next);
    Switch(next);
}

}  // namespace Game
