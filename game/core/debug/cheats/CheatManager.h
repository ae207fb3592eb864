#pragma once

#include "game/Game.h"

namespace Game {
class Player;
}
namespace Game::MiniMap {
class MiniMap;
}

namespace Game::Character::Cheats {

/// The testers' panel: grants experience, health, stamina, money and gems, completes the marked quest's current task
/// and sends the player to the mark on the map. Its operations are the targets of the panel's buttons.
class CheatManager final : public Component {
public:
    Ref<SceneObject> cheatPanel;  ///< Switched on with the manager.
    int expForAdd = 1'000'000;
    int healthForAdd = 1'000'000;  ///< Becomes both the current and the largest health.
    int moneyForAdd = 1'000'000;
    int GemsForAdd = 10'000;

    void AddExperience();
    void AddHealth();
    void ResetStamina();
    /// The sum is taken in 64 bits and kept within the profile's range, so a large grant cannot wrap round.
    void AddMoney();
    /// Gives money, as `AddMoney` does; no weapon.
    void GetWeapon() { AddMoney(); }
    void AddGems();
    void CompleteTask();
    /// To the ground under the map's mark; nothing when there is no ground below it.
    void Teleport();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<Game::Player> player;
    Ref<MiniMap::MiniMap> miniMap;
};

}  // namespace Game::Character::Cheats
