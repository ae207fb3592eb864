#include "game/ui/feed/FeedLineMotion.h"

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/CanvasTweens.h"
#include "engine/canvas/Graphic.h"

namespace Game::GlobalComponent {

void FeedLineMotion::MakeRoom() {
    CanvasRect* rect = CanvasRect::Of(GetObject());
    if (!rect) return;
    // The lift still under way and the new step make one rise, so a line never lags behind the one under it.
    Tweens::Kill(Ref<Tracked>(this));
    rising += Step;
    Tweens::Float(Ref<Tracked>(this), 0, rising, RiseSeconds,
                  [this, rect = Ref<CanvasRect>(rect), last = 0.0f](float lift) mutable {
                      rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, lift - last));
                      rising -= lift - last;
                      last = lift;
                  });
}

void FeedLineMotion::OnEnable() {
    const Ref<Graphic> text = Find<Graphic>();
    if (!text) return;
    // The feed places a line as it shows it, which happens after this hook; the lines already there, under the same
    // panel, move up out of its way.
    if (const Ref<Transform> panel = GetTransform().Parent()) {
        for (Transform* line : panel->Children()) {
            if (line == &GetTransform() || !line->GetObject().IsActive()) continue;
            if (const Ref<FeedLineMotion> above = line->GetObject().Find<FeedLineMotion>()) above->MakeRoom();
        }
    }
    text->SetAlpha(0);
    Tweens::Fade(*text, 1, FadeInSeconds);
    Tweens::Fade(*text, 0, FadeSeconds).SetDelay(FadeAfter);
}

void FeedLineMotion::OnDisable() {
    Tweens::Kill(Ref<Tracked>(this));
    rising = 0;
    if (const Ref<Graphic> text = Find<Graphic>()) Tweens::Kill(text);
}

}  // namespace Game::GlobalComponent
