#pragma once

#include <memory>

#include "engine/canvas/CanvasMaterial.h"
#include "engine/canvas/GraphicMesh.h"
#include "engine/scene/Scene.h"

namespace Engine {

class CanvasRect;
class Overlay;

/// What an element shows: the base of images and labels. An element has at most one. It needs a `CanvasRect` on
/// its object, and draws only below a canvas.
class Graphic : public Component {
public:
    /// Whether pointers can land on it. Off, touches pass through to whatever lies below.
    bool AcceptsPointers = true;
    /// Drawn through this material's effect; none draws it plainly.
    std::shared_ptr<CanvasMaterial> Material;

    Engine::Color Color() const { return color; }
    void SetColor(Engine::Color newColor) { color = newColor; }
    float Alpha() const { return color.A; }
    void SetAlpha(float alpha) { color.A = alpha; }

    /// Multiplied into the colour by a control to show its state (pressed, disabled); white leaves it as it is.
    Engine::Color StateTint() const { return stateTint; }
    void SetStateTint(Engine::Color tint) { stateTint = tint; }

    /// Null while it does not run or has no rectangle.
    CanvasRect* Rectangle() const;

    /// Adds the graphic to the overlay in screen pixels, clipped to `clip`, at its groups' combined `alpha`.
    void Draw(Overlay& overlay, const Rect& clip, float alpha);

    /// Whether a screen point lands on it; only the rectangle counts.
    bool IsHitBy(Vec2 screen) const;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    /// The colour to draw in: the colour with the state's tint.
    Engine::Color DrawColor() const { return color * stateTint; }

    /// Builds what to draw into an empty mesh, in local units about the pivot.
    virtual void Build(GraphicMesh& mesh) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Color color = Colors::White;
    Engine::Color stateTint = Colors::White;
    Ref<CanvasRect> rect;
    Transient<GraphicMesh> mesh;  ///< Built anew each frame, in memory kept from the last.
};

}  // namespace Engine
