/*
 * Shows the mode and effect menus and forwards each click by name to DemoActions. The buttons go
 * through the same public methods that other code can call, so a scripted selection and a click
 * have the same result.
 */
#include "game/camera/demo/DummyDemo.h"

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "game/camera/demo/DemoActions.h"
#include "game/camera/demo/DemoGui.h"

namespace Game {

namespace {

// The names double as labels and as lookup keys, so they must match the table in DemoActions.
constexpr const char* ModeNames[] = {"ThirdPerson", "RTS", "RPG",   "Orbit", "LookAt",
                                     "Dead",        "FPS", "Debug", "Shop",  "Empty"};
constexpr const char* EffectNames[] = {"Earthquake", "Yes", "No", "FireKick", "Stomp", "Fall", "Explosion"};

}  // namespace

void DummyDemo::OnCreate() {
    // Shakes that pick random offsets differ from run to run, as a demonstration should.
    SeedRandom(static_cast<std::uint64_t>(WallClock::Milliseconds() % 1000));
}

void DummyDemo::OnFrame() {
    DemoGui::Toggle(DemoActions::Head(effectsGUIPos), displayEffects, "Camera effects");
    DemoGui::Toggle(DemoActions::Head(gameModesGUIPos), showGameModes, "Camera modes");
    // Read after the toggles have been handled, so a column opens or closes in the very frame of
    // the click.
    if (displayEffects) EffectButtons();
    if (showGameModes) ModeButtons();
}

void DummyDemo::ModeButtons() {
    int index = 0;
    for (const char* name : ModeNames) {
        if (DemoGui::Button(DemoActions::Slot(gameModesGUIPos, index++), name)) SelectMode(name);
    }
}

void DummyDemo::EffectButtons() {
    int index = 0;
    for (const char* name : EffectNames) {
        if (DemoGui::Button(DemoActions::Slot(effectsGUIPos, index++), name)) PlayEffect(name);
    }
}

void DummyDemo::SelectMode(std::string_view name) {
    // The empty braces take the default style: the cursor is locked or freed to suit the mode, and
    // playing effects stop.
    DemoActions::SelectMode(name, player, showcase, {});
}

void DummyDemo::PlayEffect(std::string_view name) {
    DemoActions::PlayEffect(name);
}

}  // namespace Game
