/*
 * Lets the user choose the camera's target among several characters, and the camera mode, with
 * on-screen buttons. The list of players is gathered on creation, before the first frame selects
 * entry 0 from it. The buttons then work on that list and on the current player, which is also
 * handed along when a mode is chosen.
 */
#include "game/camera/demo/MultiplayerDemo.h"

#include <fmt/format.h>

#include "engine/core/WallClock.h"
#include "engine/math/Random.h"
#include "game/camera/CameraManager.h"
#include "game/camera/demo/DemoActions.h"
#include "game/camera/demo/DemoGui.h"
#include "game/camera/demo/DummyPlayer.h"
#include "game/character/player/Player.h"

namespace Game {

namespace {

// Each name is both the button's caption and the argument that selects the mode, so rewording one
// changes what is asked for.
constexpr const char* ModeNames[] = {"ThirdPerson", "RTS", "RPG", "Orbit", "LookAt", "Dead", "FPS"};

}  // namespace

void MultiplayerDemo::OnCreate() {
    SeedRandom(static_cast<std::uint64_t>(WallClock::Milliseconds() % 1000));
    players.clear();
    if (!playersParent) return;
    for (Transform* child : playersParent->Children()) {
        if (child->Find<Player>() || child->Find<DummyPlayer>()) players.emplace_back(child);
    }
}

void MultiplayerDemo::OnFirstFrame() {
    SelectPlayer(0);
}

void MultiplayerDemo::SelectPlayer(int index) {
    // With three players 0 to 2 are known; -1 or 3 clears the target, as does 0 when the list is
    // empty.
    const bool known = index >= 0 && index < PlayerCount();
    currentPlayer = known ? players[static_cast<std::size_t>(index)] : nullptr;
    if (const Ref<CameraManager> manager = CameraManager::Instance()) manager->SetCameraTarget(currentPlayer);
}

void MultiplayerDemo::OnFrame() {
    DemoGui::Toggle(DemoActions::Head(effectsGUIPos), switchPlayers, "Switch players");
    DemoGui::Toggle(DemoActions::Head(gameModesGUIPos), showGameModes, "Camera modes");
    if (switchPlayers) PlayerButtons();
    if (showGameModes) ModeButtons();
}

void MultiplayerDemo::PlayerButtons() {
    for (int i = 0; i < PlayerCount(); ++i) {
        if (DemoGui::Button(DemoActions::Slot(effectsGUIPos, i), fmt::format("Select Player {}", i + 1))) {
            SelectPlayer(i);
        }
    }
    // The slot after the last player's, so the button moves down as the list grows.
    if (DemoGui::Button(DemoActions::Slot(effectsGUIPos, PlayerCount()), "Select None")) SelectPlayer(-1);
}

void MultiplayerDemo::ModeButtons() {
    int index = 0;
    for (const char* name : ModeNames) {
        if (DemoGui::Button(DemoActions::Slot(gameModesGUIPos, index++), name)) {
            DemoActions::SelectMode(name, currentPlayer, nullptr, {});
        }
    }
}

}  // namespace Game
