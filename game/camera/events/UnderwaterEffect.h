#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
class ScreenEffect;
}  // namespace Engine

namespace Game {

/// The look of the world while the camera is below the water surface that the player's surface sensor last found:
/// fog and the clear colour take the water's colour, and a full-screen pass may tint and ripple the picture. Leaving
/// the water gives back the fog the scene had.
class UnderwaterEffect final : public Component {
public:
    Color FogColor = Color::Hex(0x1d6f86);  ///< Of the fog and the clear colour under water.
    float FogDensity = 0;                   ///< Not read.
    float FogStartDistance = 30;  ///< Metres at which the fog hides everything under water; it starts at a quarter.
    /// The fog colour to give back on surfacing: the scene's when created, then whatever the lighting last chose.
    Color noramalColor;
    Ref<Camera> gameCamera;
    float depth = -1000;  ///< World y of the water surface reported for this frame; -1000 for none.
    bool effectEnabled = false;
    /// Switched on with the look and off with it: the tint and ripple of the picture. Optional.
    Ref<ScreenEffect> Distortion;

    /// The stored effect, else the one in the scene; none when there is none.
    static Ref<UnderwaterEffect> Instance() {
        if (!instance) instance = FindInScene<UnderwaterEffect>();
        return instance;
    }

    /// The effect created last, without a search; none when there is none.
    static Ref<UnderwaterEffect> Created() { return instance; }

    void SetDepth(float height) { depth = height; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void Enable();
    void Disable();
    Camera* FindCamera();

    static inline Ref<UnderwaterEffect> instance;

    // The fog distances in metres before the dive, given back on surfacing.
    float surfaceFogStart = 0, surfaceFogEnd = 0;
};

}  // namespace Game
