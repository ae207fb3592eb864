/*
 * Works out how many pixels a canvas unit takes and keeps the transform in step with the screen.
 * Enabling registers an outermost canvas with the canvas system, while one below another canvas
 * stays unregistered. `Fit` computes the scale, centres the object on the screen and hands its
 * rectangle the size in canvas units.
 */
#include "engine/canvas/Canvas.h"

#include <cmath>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/PointerSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace Engine {

float Canvas::ScaleFor(Vec2 screenSize) const {
    if (Scaling == CanvasScaling::ConstantPixelSize) return ScaleFactor > 0 ? ScaleFactor : 1;
    if (ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
    const Vec2 ratio = screenSize / ReferenceResolution;
    switch (Match) {
        case ScreenMatch::Expand: return std::min(ratio.x, ratio.y);
        case ScreenMatch::Shrink: return std::max(ratio.x, ratio.y);
        case ScreenMatch::WidthOrHeight: break;
    }
    // Blending the logarithms makes a canvas halfway between two screens scale halfway between them in proportion.
    const float weight = Clamp01(MatchWidthOrHeight);
    // With ratios 4 and 1 and a weight of 0.5, the logarithms 2 and 0 blend to 1, giving a scale
    // of 2 where a plain average would give 2.5.
    return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), weight));
}

Vec2 Canvas::Size() const {
    return screen / scale;
}

CanvasRect& Canvas::Rectangle() const {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) throw std::logic_error(fmt::format("The canvas {} needs a CanvasRect on its object", Path()));
    return *rect;
}

void Canvas::OnEnable() {
    CanvasRect& rect = Rectangle();
    const Ref<Transform> parent = GetTransform().Parent();
    root = !(parent && parent->FindInParents<Canvas>());
    if (!root) return;
    rect.parts->Canvas = this;
    World::Get<CanvasSystem>().Add(*this);
    // Called only so that the pointer system exists; the result is not needed.
    World::Get<PointerSystem>();
}

void Canvas::OnDisable() {
    // `root` keeps the answer found on enabling, so the registration is undone even if the object
    // has since moved below another parent.
    if (!root) return;
    if (CanvasRect* rect = CanvasRect::Of(GetObject()); rect && rect->parts->Canvas == this)
        rect->parts->Canvas = nullptr;
    if (auto* system = World::Find<CanvasSystem>()) system->Remove(*this);
}

void Canvas::Fit(Vec2 screenSize) {
    const float newScale = ScaleFor(screenSize);
    Transform& transform = GetTransform();
    const Vec3 centre(screenSize / 2.0f, 0);
    // The parent's scale is left out, so that the units come out as asked below any parent.
    const Ref<Transform> parent = transform.Parent();
    const Vec3 parentScale = parent ? parent->Scale() : Vec3(1);
    // A scale of 2 below a parent scaled by 4 becomes a local 0.5.
    const Vec3 localScale = Vec3(newScale) / parentScale;
    if (transform.Position() != centre) transform.SetPose(centre, NoRotation);
    if (transform.LocalScale() != localScale) transform.SetLocalScale(localScale);
    scale = newScale;
    screen = screenSize;
    Rectangle().TakeScreen(screenSize / newScale);
}

}  // namespace Engine
