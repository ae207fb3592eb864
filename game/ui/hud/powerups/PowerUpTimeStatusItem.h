#pragma once

#include "game/Game.h"

namespace Engine {
class CanvasRect;
class Image;
class Label;
}  // namespace Engine

namespace Game::Items {
class GameItemPowerUp;
}

namespace Game::UI {

/// One running power-up on the HUD: its icon, a dial that fills as its time runs out, and the time left in minutes
/// ("2m") or, in the last minute, in seconds ("45"). It counts down smoothly between the power-up's 3-second steps.
class PowerUpTimeStatusItem final : public Component {
public:
    static constexpr float MaxTimeDiff = 4;  ///< Seconds the smooth count may drift from the power-up's own.
    static constexpr float DescriptionShowedTime = 3;

    Ref<Image> ShowedImage;
    Ref<Image> Filler;  ///< Filled as time passes.
    Ref<Label> TimerText;
    bool ShowDescriptionOnClick = true;
    Ref<CanvasRect> myRectTransform;
    float remainingTime = 0;  ///< Seconds.
    int lastRemMin = -1, lastRemSec = -1;
    Ref<Items::GameItemPowerUp> CurrentPowerUp;

    void Init(Items::GameItemPowerUp& powerUp);
    /// The power-up's description with its time left, for a few seconds beside the entry.
    void ShowDescription();

private:
    void OnFrame() override;
    void ShowTime();
};

}  // namespace Game::UI
