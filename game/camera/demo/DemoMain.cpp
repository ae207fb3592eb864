/*
 * Draws two columns of buttons each frame, each opened by its toggle, and passes the name of a
 * clicked button to DemoActions. The first frame selects the first mode through the same call as
 * the buttons, so both routes behave alike.
 */
#include "game/camera/demo/DemoMain.h"

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "game/camera/demo/DemoActions.h"
#include "game/camera/demo/DemoGui.h"

namespace Game {

namespace {

// Each name is both the label and the lookup key in DemoActions, so a spelling unknown there gives
// a button that does nothing.
constexpr const char* ModeNames[] = {"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt"};
constexpr const char* EffectNames[] = {"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion", "Sprint"};
constexpr DemoActions::ModeStyle Style{.LockCursor = false, .StopEffects = false};

}  // namespace

void DemoMain::OnCreate() {
    SeedRandom(static_cast<std::uint64_t>(WallClock::Milliseconds() % 1000));
}

void DemoMain::OnFirstFrame() {
    DemoActions::SelectMode(ModeNames[0], Player, nullptr, Style);
}

void DemoMain::OnFrame() {
    DemoGui::Toggle(DemoActions::Head(effectsGUIPos), displayEffects, "Camera effects");
    DemoGui::Toggle(DemoActions::Head(gameModesGUIPos), showGameModes, "Game modes");
    if (displayEffects) {
        int index = 0;
        for (const char* name : EffectNames) {
            // The index advances for each button drawn, clicked or not, so the order of the names
            // is the order on screen.
            if (DemoGui::Button(DemoActions::Slot(effectsGUIPos, index++), name)) DemoActions::PlayEffect(name);
        }
    }
    if (showGameModes) {
        int index = 0;
        for (const char* name : ModeNames) {
            if (DemoGui::Button(DemoActions::Slot(gameModesGUIPos, index++), name)) {
                DemoActions::SelectMode(name, Player, nullptr, Style);
            }
        }
    }
}

}  // namespace Game
