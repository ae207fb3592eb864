#pragma once

#include "game/Game.h"

namespace Game {

class Player;

/// Where the player is and whether it sits in a vehicle.
class PlayerInteractionsManager final : public Component {
public:
    Ref<Game::Player> Player;
    bool inVehicle = false;             ///< The player sits in a vehicle.
    Ref<SceneObject> GetInMetroButton;  ///< Shown while the player stands at a metro station.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<PlayerInteractionsManager> Instance();
    static bool PlayerInVehicle() {
        const Ref<PlayerInteractionsManager> manager = Instance();
        return manager && manager->inVehicle;
    }

    bool IsDrivingAVehicle() const { return inVehicle; }
    Vec3 GetPlayerPosition() const;
    /// The player died at the wheel: the death screen follows.
    void DieInCar();

private:
    void OnCreate() override { instance = this; }

    static inline Ref<PlayerInteractionsManager> instance;
};

}  // namespace Game
