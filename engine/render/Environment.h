#pragma once

#include "engine/math/Color.h"

namespace Engine {

/// The scene's sky, fog and sky light. Colours are as a paint program shows them; the defaults are a clear
/// harbour afternoon.
struct Environment {
    // The sky gradient, seen where nothing is drawn.
    Color SkyZenith = Color::Hex(0x3f8fd8);   ///< Straight up.
    Color SkyHorizon = Color::Hex(0xcfe6f0);  ///< At the horizon; fog takes the same colour by default.
    Color SkyGround = Color::Hex(0x9bb7c2);   ///< Below the horizon.

    /// Fog thickens linearly from `FogStart` to `FogEnd` metres from the camera, where it hides everything.
    bool FogEnabled = true;
    Color FogColor = Color::Hex(0xcfe6f0);
    float FogStart = 120;
    float FogEnd = 600;

    /// Light from the sky on surfaces facing up, and from the ground on surfaces facing down.
    Color AmbientSky = Color::Hex(0x6f88a8);
    Color AmbientGround = Color::Hex(0x5a5248);
    float AmbientIntensity = 1;
};

}  // namespace Engine
