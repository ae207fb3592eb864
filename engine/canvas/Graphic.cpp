/*
 * Connects a graphic to its object's rectangle while it runs, and turns the mesh its subclass
 * builds into overlay triangles. Draw has Build fill the kept mesh in local units, then copies
 * each section, moves the copy to screen pixels, snaps its quads if asked, and hands it on with
 * its picture, clip, alpha and shine. Without a registered rectangle a graphic neither draws nor
 * takes hits.
 */
#include "engine/canvas/Graphic.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/core/Log.h"
#include "engine/render/Overlay.h"

namespace Engine {

void Graphic::OnEnable() {
    CanvasRect* found = CanvasRect::Of(GetObject());
    if (!found) {
        Log::Error("{} shows nothing without a CanvasRect on its object", Path());
        return;
    }
    // The second graphic returns with its own rectangle still null, so it stays inert even after
    // the first one stops, until it is enabled again.
    if (found->parts->Graphic && found->parts->Graphic != this) {
        Log::Error("{} has two graphics; only the first is drawn", Path());
        return;
    }
    found->parts->Graphic = this;
    rect = found;
}

void Graphic::OnDisable() {
    // The rectangle may already be gone, and its entry is cleared only if it still points to this
    // graphic.
    if (CanvasRect* owner = rect.Get(); owner && owner->parts->Graphic == this) owner->parts->Graphic = nullptr;
    rect = nullptr;
}

CanvasRect* Graphic::Rectangle() const {
    return rect.Get();
}

bool Graphic::IsHitBy(Vec2 screen) const {
    const CanvasRect* owner = rect.Get();
    return owner && owner->ContainsScreenPoint(screen);
}

void Graphic::Draw(Overlay& overlay, const Rect& clip, float alpha) {
    if (!rect) return;
    GraphicMesh& pieces = *mesh;
    pieces.Clear();
    Build(pieces);
    if (pieces.IsEmpty()) return;
    // One buffer for every graphic: drawing happens on the main thread, one graphic at a time.
    static std::vector<OverlayVertex> onScreen;
    const Mat4& toScreen = GetTransform().Matrix();
    // Glyphs land on whole pixels only where the element stands upright, since a turned one has no pixel grid.
    const bool upright = std::abs(toScreen[0][1]) < 1e-6f && std::abs(toScreen[1][0]) < 1e-6f;
    OverlayShine shine;
    if (Material && Material->Effect() == CanvasEffect::Shine) {
        // A name's id does not change while the program runs, so it is looked up once instead of
        // taking the lock at each draw.
        static const int location = CanvasMaterial::PropertyToID("_ShineLocation");
        static const int width = CanvasMaterial::PropertyToID("_ShineWidth");
        static const int emission = CanvasMaterial::PropertyToID("_EmissionGain");
        shine = {rect->ScreenRect(), Material->GetFloat(location), Material->GetFloat(width),
                 Material->GetFloat(emission)};
    }
    for (const GraphicMesh::Section& section : pieces.Sections()) {
        onScreen.assign(pieces.Vertices().begin() + section.FirstVertex,
                        pieces.Vertices().begin() + section.FirstVertex + section.VertexCount);
        for (OverlayVertex& vertex : onScreen) vertex.Position = Vec2(toScreen * Vec4(vertex.Position, 0, 1));
        if (section.SnapQuads && upright) {
            for (std::size_t quad = 0; quad + 3 < onScreen.size(); quad += 4) {
                // The whole quad moves by its first corner's rounding, which keeps its size: with
                // that corner at 10.3, all four shift by -0.3, and a width of 8.5 stays 8.5.
                const Vec2 shift = glm::round(onScreen[quad].Position) - onScreen[quad].Position;
                for (std::size_t corner = quad; corner < quad + 4; ++corner) onScreen[corner].Position += shift;
            }
        }
        overlay.AddTriangles(onScreen, std::span(pieces.Indices()).subspan(section.FirstIndex, section.IndexCount),
                             section.Picture, clip, alpha, shine);
    }
}

}  // namespace Engine
