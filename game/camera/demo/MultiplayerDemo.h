#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

/// The demonstration menu for a scene of several characters: one button selects each character under
/// `playersParent` as the camera's target (or none), and a column of mode buttons switches the camera mode.
class MultiplayerDemo final : public Component {
public:
    Ref<Transform> playersParent;  ///< Its children that carry a character are the players.
    Vec2 effectsGUIPos{10, 10};    ///< Pixels from the top left, of the player column.
    Vec2 gameModesGUIPos{170, 10};
    bool switchPlayers = true;
    bool showGameModes = false;

    /// Makes the player of that index (from 0) the camera's target; an index out of range selects none.
    void SelectPlayer(int index);
    Ref<Transform> CurrentPlayer() const { return currentPlayer; }
    int PlayerCount() const { return static_cast<int>(players.size()); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayerButtons();
    void ModeButtons();

    std::vector<Ref<Transform>> players;
    Ref<Transform> currentPlayer;
};

}  // namespace Game
