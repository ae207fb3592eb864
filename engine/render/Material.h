#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

/// How a surface mixes with what lies behind it.
enum class BlendMode {
    Opaque,       ///< Blends only while the colour's alpha is below 1.
    Transparent,  ///< Always blends by alpha, drawn after opaque things, farthest first.
    Additive,     ///< Adds light: glows, flashes, sparks.
};

enum class Shading {
    Lit,    ///< Sun, sky light, shadows and fog.
    Unlit,  ///< Its own colour, with fog.
};

/// How a surface looks. Renderers share a material, so a change shows on all of them, unless one has asked for a copy
/// of its own (`MeshRenderer::UniqueMaterial`).
class Material {
public:
    std::string Name;
    Color BaseColor = Colors::White;  ///< Multiplies the texture and the vertex colours; its alpha blends.
    std::shared_ptr<Texture> MainTexture;
    Vec2 TextureScale{1};  ///< Repeats of the texture across the uvs.
    Vec2 TextureOffset{0};
    Color Emission = Colors::Black;            ///< Light of its own, added after lighting; black for none.
    std::shared_ptr<Texture> EmissionTexture;  ///< Multiplies `Emission` where it is set.
    BlendMode Blend = BlendMode::Opaque;
    Shading Shade = Shading::Lit;
    bool CastsShadows = true;
    bool ReceivesShadows = true;
    bool DoubleSided = false;

    static std::shared_ptr<Material> Make(Color baseColor, std::string name = {});

    /// A copy that changes apart from this one.
    std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

    /// Drawn in the blended pass, after opaque things.
    bool IsBlended() const { return Blend != BlendMode::Opaque || BaseColor.A < 1; }
};

}  // namespace Engine
