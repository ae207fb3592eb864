#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class ShadowKind { None, Soft };

/// The sun: a directional light that shines along its object's +z. The renderer lights the scene with the
/// brightest running one, and only that one casts shadows.
class Light final : public Component {
public:
    Engine::Color Color = Engine::Color::Hex(0xfff1d8);
    float Intensity = 1;
    ShadowKind Shadows = ShadowKind::Soft;
    float ShadowStrength = 0.7f;  ///< 0 leaves shadowed ground lit; 1 leaves it to sky light alone.
    /// The layers it lights; the others get sky light only.
    LayerMask CullingMask = LayerMask::All();

    Vec3 Direction() const { return GetTransform().Forward(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
