/*
 * Turns changes of interface properties into the general float, colour and vector tweens. Each
 * function passes the target, a getter for the current value, the end value and a setter that goes
 * through the element's public interface, so that a moved or resized rectangle lays out its
 * descendants as with a direct call.
 */
#include "engine/canvas/CanvasTweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"

namespace Engine::Tweens {

TweenHandle Fade(Graphic& graphic, float alpha, float seconds) {
    const Ref<Graphic> target = graphic;
    return Float(
        target, [target] { return target->Alpha(); }, alpha, seconds,
        [target](float value) { target->SetAlpha(value); });
}

TweenHandle Fade(CanvasGroup& group, float alpha, float seconds) {
    const Ref<CanvasGroup> target = group;
    return Float(
        target, [target] { return target->Alpha(); }, alpha, seconds,
        [target](float value) { target->SetAlpha(value); });
}

TweenHandle Tint(Graphic& graphic, Engine::Color color, float seconds) {
    const Ref<Graphic> target = graphic;
    // Unqualified, Color is the tween function of this namespace, so the colour type has to be
    // written as Engine::Color.
    return Color(
        target, [target] { return target->Color(); }, color, seconds,
        [target](Engine::Color value) { target->SetColor(value); });
}

TweenHandle MoveAnchored(CanvasRect& rect, Vec2 to, float seconds) {
    const Ref<CanvasRect> target = rect;
    return Vector(
        target, [target] { return Vec3(target->AnchoredPosition(), 0); }, Vec3(to, 0), seconds,
        [target](Vec3 value) { target->SetAnchoredPosition(value); });
}

TweenHandle Resize(CanvasRect& rect, Vec2 size, float seconds) {
    const Ref<CanvasRect> target = rect;
    // Reads and sets the whole size rather than the size delta, so the target means the same for
    // stretched elements.
    return Vector(
        target, [target] { return Vec3(target->Size(), 0); }, Vec3(size, 0), seconds,
        [target](Vec3 value) { target->SetSize(value); });
}

TweenHandle Fill(Image& image, float amount, float seconds) {
    const Ref<Image> target = image;
    return Float(
        target, [target] { return target->FillAmount(); }, amount, seconds,
        [target](float value) { target->SetFillAmount(value); });
}

}  // namespace Engine::Tweens
