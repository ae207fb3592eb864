#pragma once

#include <memory>

#include "game/Game.h"

namespace Engine {
class Material;
}

namespace Game {

/// Scrolls its renderer's texture steadily by its speeds, on a material of its own, so that what shares the first
/// material stands still.
class New_UVScroller final : public Component {
public:
    float speedy = 0.5f, speedx = 0;  ///< Texture widths a second.

private:
    void OnPhysicsStep() override;
};

/// Scrolls the texture of a water surface along its length with the game's time.
class WaterAnimator final : public Component {
public:
    std::shared_ptr<Material> mat;  ///< Its renderer's own when not set.
    float scrollSpeed = 0.5f;       ///< Texture lengths a second.

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};

/// Turns the sky it sits on (the dome of what hangs in the sky, over the plain gradient) slowly about the vertical
/// with the game's time, so that the night sky wheels overhead.
class SkyboxRotate final : public Component {
public:
    static constexpr float DegreesPerSecond = 0.35f;

private:
    void OnPhysicsStep() override;
};

/// Fades its renderer's material (made its own) in from clear over its first moments after being switched on, and
/// leaves the alpha where it is after 3 s.
class MaterialAlphaControl final : public Component {
public:
    static constexpr float FadeTime = 3;  ///< Seconds before the fade stops.

    std::shared_ptr<Material> material;
    Color color;
    bool isFade = false;

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Game
