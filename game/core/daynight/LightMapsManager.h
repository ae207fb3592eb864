#pragma once

#include <vector>

#include "game/Game.h"
#include "game/core/daynight/LightingModes.h"

namespace Game {

/// The light that a scene gets besides the sun in one phase of the day: the sky it shows, the light that sky casts,
/// and the haze towards the horizon. Colours are as a paint program shows them.
struct LightMapInfo {
    Color SkyZenith, SkyHorizon, SkyGround;
    Color AmbientSky, AmbientGround;
    float AmbientIntensity = 1;
    Color FogColor;
};

/// Holds a lighting set per phase of the day, indexed by `LightingModes`, and makes one of them the scene's.
class LightMapsManager final : public Component {
public:
    std::vector<LightMapInfo> Infos;

    /// The phase that `Switch()` without an argument last chose.
    static inline LightingModes LightingMode = LightingModes::Day;

    /// Makes set `index` the scene's sky, sky light and fog colour; an index without a set changes nothing. The fog's
    /// distances and whether it is on are left to the quality settings. While the camera is under water the fog
    /// colour goes to the underwater look, to be shown once the camera surfaces.
    void Switch(int index);
    void Switch(LightingModes mode) { Switch(static_cast<int>(mode)); }
    /// Moves on to the next set, wrapping to the first.
    void Switch() { OnEnable_(); }
    void OnEnable_();
};

}  // namespace Game
