/*
 * Moves the shade's alpha each frame towards 1 or 0, depending on whether the feed shows lines.
 */
#include "game/ui/feed/FeedBackdrop.h"

#include "engine/canvas/Graphic.h"
#include "game/ui/feed/InGameLogManager.h"

namespace Game::GlobalComponent {

void FeedBackdrop::OnFrame() {
    if (!Backdrop || !Feed) return;
    const float target = Feed->Shown().empty() ? 0.0f : 1.0f;
    const float step = FadeSpeed * Time::RealDelta();
    const float alpha = Backdrop->Alpha();
    // The step is cut at the target: with speed 4 and a 0.1 s frame, 0.8 rises to 1, not 1.2.
    Backdrop->SetAlpha(alpha < target ? std::min(target, alpha + step) : std::max(target, alpha - step));
}

}  // namespace Game::GlobalComponent
