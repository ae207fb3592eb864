#pragma once

#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

enum class TextAlignment { Left, Center, Right };

/// A line of text in the world: labels, signs, health bars. It lies in its object's x-y plane, reads along +x and
/// shows to a camera looking along +z; with `FacesCamera` it turns to face every camera instead.
class TextMesh final : public Renderer {
public:
    std::string Text;            ///< UTF-8.
    std::shared_ptr<Font> Face;  ///< None uses `Font::Text`.
    float CharacterSize = 0.5f;  ///< Metres to the em.
    TextAlignment Alignment = TextAlignment::Center;
    Engine::Color Color = Colors::White;
    bool FacesCamera = false;

    TextMesh() : Renderer(true) { CastShadows = false; }

    void Rebuild() override;
    void Gather(std::vector<DrawItem>& items) const override;

protected:
    Bounds ComputeWorldBounds() const override;
    bool ShapeChanged() const override { return true; }

private:
    /// Glyphs are rasterised at this size and scaled to `CharacterSize`.
    static constexpr float pixelsPerEm = 64;

    struct Built {
        std::shared_ptr<Mesh> Shape;
        std::shared_ptr<Material> Look;
        std::vector<OverlayVertex> Glyphs;
        std::vector<std::uint32_t> Indices;
    };
    Transient<Built> built;
};

}  // namespace Engine
