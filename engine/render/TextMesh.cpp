/*
 * Lays text out in pixels and turns the glyph corners into a mesh in metres. Rebuild creates the
 * mesh and material once and refills them afterwards; Gather submits what Rebuild left, so it adds
 * nothing before the first rebuild or when no glyph was laid out.
 */
#include "engine/render/TextMesh.h"

namespace Engine {

void TextMesh::Rebuild() {
    Built& state = *built;
    if (!state.Shape) {
        state.Shape = std::make_shared<Mesh>();
        state.Look = Material::Make(Colors::White, "Text");
        state.Look->Blend = BlendMode::Transparent;
        state.Look->Shade = Shading::Unlit;
        state.Look->CastsShadows = false;
    }
    Font& font = Face ? *Face : *Font::Text();
    state.Glyphs.clear();
    state.Indices.clear();
    const float width = font.Measure(Text, pixelsPerEm);
    const float start = Alignment == TextAlignment::Left ? 0 : Alignment == TextAlignment::Center ? -width / 2 : -width;
    font.Layout(Text, pixelsPerEm, {start, 0}, Colors::White, state.Glyphs, state.Indices);
    state.Look->MainTexture = font.Atlas();
    state.Look->BaseColor = Color;

    Mesh& mesh = *state.Shape;
    mesh.Positions.clear();
    mesh.Normals.clear();
    mesh.Uvs.clear();
    // At a CharacterSize of 0.5 and 64 pixels to the em, a corner 32 pixels out lies 0.25 metres
    // out.
    const float scale = CharacterSize / pixelsPerEm;
    const Vec3 origin = GetTransform().Position();
    for (const OverlayVertex& glyph : state.Glyphs) {
        const Vec2 offset = glyph.Position * scale;
        if (FacesCamera) {
            // Billboards keep the centre in world space and the corner in the normal.
            mesh.Positions.push_back(origin);
            mesh.Normals.emplace_back(offset, 1);
        } else {
            mesh.Positions.emplace_back(offset, 0);
            mesh.Normals.push_back(Axis::Back);
        }
        mesh.Uvs.push_back(glyph.Uv);
    }
    // The text's colour is in the material's BaseColor, so the vertices stay white.
    mesh.Colors.assign(state.Glyphs.size(), Colors::White);
    mesh.Indices = state.Indices;
    mesh.MarkChanged();
}

void TextMesh::Gather(std::vector<DrawItem>& items) const {
    if (!built->Shape || built->Shape->Indices.empty()) return;
    DrawItem item = BaseItem();
    item.Shape = built->Shape.get();
    item.Look = built->Look.get();
    item.Dynamic = true;
    item.CastShadows = false;
    if (FacesCamera) {
        // Billboard positions already hold the world-space origin.
        item.Model = Mat4(1);
        item.Geometry = Geometry::Billboard;
    }
    items.push_back(item);
}

Bounds TextMesh::ComputeWorldBounds() const {
    // Generous enough for the line however it turns.
    const float reach = CharacterSize * (float(Text.size()) * 0.6f + 1);
    // Ten bytes at size 0.5 reach 3.5 metres. Size counts bytes, so multi-byte characters only
    // enlarge the box.
    return Bounds::Around(GetTransform().Position(), Vec3(2 * reach));
}

}  // namespace Engine
