#pragma once

#include <memory>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine {

enum class ImageKind {
    Simple,  ///< The sprite stretched over the rectangle.
    Sliced,  ///< The sprite's borders keep their size; the middle stretches. For panels and buttons of any size.
    Filled,  ///< Only `FillAmount` of the sprite shows, for bars and cooldowns.
};

enum class FillMethod { Horizontal, Vertical, Radial };

/// Where filling starts: the edge for a bar (left or right, bottom or top), the direction from the centre for a
/// radial fill.
enum class FillOrigin { Left, Bottom, Right, Top };

/// A sprite, or a plain rectangle of its colour without one.
class Image final : public Graphic {
public:
    std::shared_ptr<const Engine::Sprite> Sprite;
    ImageKind Kind = ImageKind::Simple;
    /// A simple or filled image keeps the sprite's proportions, centred in its rectangle.
    bool PreserveAspect = false;
    /// A sliced image draws its middle too; off, only the frame.
    bool FillCenter = true;
    FillMethod Fill = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    /// A radial fill runs clockwise from its origin; off, anticlockwise.
    bool Clockwise = true;

    /// 0..1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    /// Gives the element the sprite's natural size.
    void SetNativeSize();

private:
    void Build(GraphicMesh& mesh) override;
    void BuildSimple(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;
    void BuildSliced(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;
    void BuildBar(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;
    void BuildRadial(GraphicMesh& mesh, const Rect& area, const Rect& uv) const;
    Rect KeptAspect(const Rect& area) const;

    float fillAmount = 1;
};

}  // namespace Engine
