#include "game/ui/feed/FeedLineMotion.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Graphic.h"

namespace Game::GlobalComponent {
namespace {
constexpr float LongestLife = 60;  ///< Seconds; the drift goes on this long at most.
}

void FeedLineMotion::OnEnable() {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    const Ref<Graphic> text = Find<Graphic>();
    if (!rect || !text) return;
    text->SetAlpha(1);
    // The feed places a line as it shows it, which happens after this hook: the drift starts from that place.
    Tweens::Float(rect, 0, RiseSpeed * LongestLife, LongestLife,
                  [rect = Ref<CanvasRect>(rect), last = 0.0f](float rise) mutable {
                      rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, rise - last));
                      last = rise;
                  });
    Tweens::Fade(*text, 0, FadeSeconds).SetDelay(FadeAfter);
}

void FeedLineMotion::OnDisable() {
    if (CanvasRect* rect = CanvasRect::Of(GetObject())) Tweens::Kill(rect);
    if (const Ref<Graphic> text = Find<Graphic>()) Tweens::Kill(text);
}

}  // namespace Game::GlobalComponent
