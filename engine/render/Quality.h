#pragma once

#include <string>

namespace Engine {

/// What one numbered quality level spends on drawing. The game uses levels 6 (low) to 9 (ultra); lower numbers
/// are leaner still, for the weakest devices.
struct QualityPreset {
    int Index = 0;
    std::string Name;
    bool Shadows = false;
    int ShadowMapSize = 1024;       ///< Texels along each side of the shadow map.
    float ShadowDistance = 0;       ///< Metres from the camera within which shadows are drawn.
    float SmallObjectDistance = 0;  ///< Metres beyond which objects smaller than 2 m are not drawn.
    float ResolutionScale = 1;      ///< Of the screen's pixels that the 3D scene is drawn at; the overlay keeps all.
};

namespace Quality {

inline constexpr int PresetCount = 10;

/// Levels out of range give the nearest one.
const QualityPreset& Preset(int index);

}  // namespace Quality
}  // namespace Engine
