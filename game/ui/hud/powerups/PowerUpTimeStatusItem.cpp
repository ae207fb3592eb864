/*
 * Counts one power-up down on the HUD. `Init` binds the entry and draws it at once; from then on
 * each frame takes the frame's time off `remainingTime`, corrects it against the power-up's own
 * figure and redraws. The label is rewritten only when the shown minute or second changes, while
 * the dial is set on each redraw.
 */
#include "game/ui/hud/powerups/PowerUpTimeStatusItem.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/canvas/CanvasRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "game/economy/items/GameItemPowerUp.h"
#include "game/ui/hud/UIDescriptor.h"

namespace Game::UI {

void PowerUpTimeStatusItem::Init(Items::GameItemPowerUp& powerUp) {
    CurrentPowerUp = powerUp;
    const Sprite& icon = powerUp.ShopVariables.ItemIcon;
    if (ShowedImage) {
        // Without a picture the entry's own background shows instead.
        ShowedImage->SetEnabled(icon.Picture != nullptr);
        if (icon.Picture) ShowedImage->Sprite = std::make_shared<const Sprite>(icon);
    }
    remainingTime = static_cast<float>(powerUp.RemainingDuration());
    // No shown minute or second is -1, so the next `ShowTime` writes the label whatever the entry
    // showed before.
    lastRemMin = lastRemSec = -1;
    if (!myRectTransform) myRectTransform = CanvasRect::Of(GetObject());
    ShowTime();
}

void PowerUpTimeStatusItem::OnFrame() {
    if (!CurrentPowerUp) return;
    remainingTime -= Time::Delta();
    const float stored = static_cast<float>(CurrentPowerUp->RemainingDuration());
    // A stored 57 against a count of 60.5 is left to run on, 3.5 s apart; only past 4 does the
    // count jump.
    if (std::abs(remainingTime - stored) > MaxTimeDiff) remainingTime = stored;
    ShowTime();
}

void PowerUpTimeStatusItem::ShowTime() {
    const int minutes = static_cast<int>(std::floor(remainingTime / 60));
    if (minutes >= 1) {
        if (minutes != lastRemMin && TimerText) TimerText->SetText(std::to_string(minutes) + "m");
        lastRemMin = minutes;
        // Forgets the other unit, so that after 30 s, an extension to 2 minutes and a fall back to
        // 30 s the label is written again.
        lastRemSec = -1;
    } else {
        const int seconds = std::clamp(static_cast<int>(remainingTime - 60.0f * static_cast<float>(minutes)), 0, 60);
        if (seconds != lastRemSec && TimerText) TimerText->SetText(fmt::format("{:02}", seconds));
        lastRemSec = seconds;
        lastRemMin = minutes;
    }
    if (Filler && CurrentPowerUp) {
        // With 15 of 60 seconds left the dial stands at 0.75; a `Duration` of 0 counts as 1, which
        // keeps the division defined.
        const float duration = static_cast<float>(std::max(CurrentPowerUp->Duration, 1));
        Filler->SetFillAmount(remainingTime < 0 ? 1 : std::min(1 - remainingTime / duration, 1.0f));
    }
}

void PowerUpTimeStatusItem::ShowDescription() {
    const Ref<UIDescriptor> descriptor = UIDescriptor::Instance();
    if (!ShowDescriptionOnClick || !descriptor || !CurrentPowerUp || !myRectTransform) return;
    const int left = std::max(static_cast<int>(remainingTime), 0);
    descriptor->ShowInfo(
        *myRectTransform,
        fmt::format("{} ({:02}:{:02})", CurrentPowerUp->ShopVariables.Description, left / 60, left % 60),
        DescriptionShowedTime);
}

}  // namespace Game::UI
