#pragma once

#include "content/Content.h"

namespace Game {
class StatBar;
}

namespace Content::Panels {

/// The stat bars of the game screen, for the scene to hand to the player's stats.
struct GameBars {
    Ref<Game::StatBar> Health;
    Ref<Game::StatBar> Stamina;
};

/// The game screen's interface, authored for 1920 x 1080 and scaled by height: under "UI/Canvas/Game/Controls" the
/// on-foot panel (the move stick on the left, the look pad over the right half, and the jump, sprint and crouch
/// buttons at the right thumb), and under "UI/Canvas/Game/Stats" the health and stamina bars. Each button is held
/// also by its key, so a desktop plays the same controls; WASD and the arrows feed the stick through the input hub.
GameBars BuildGameControls();

/// The on-screen buttons and the keys that hold them, for help texts and tests.
struct ButtonLayout {
    const char* Name;     ///< The virtual button the input hub reads.
    const char* Caption;  ///< Printed on the button.
    Vec2 Position;        ///< Canvas units from the screen's bottom right corner to the button's.
    float Size;           ///< Canvas units across.
};
inline constexpr ButtonLayout OnFootButtons[] = {
    {"Jump", "JUMP", {-70, 70}, 190},
    {"Sprint", "RUN", {-300, 60}, 150},
    {"Crouch", "DUCK", {-70, 300}, 150},
};

}  // namespace Content::Panels
