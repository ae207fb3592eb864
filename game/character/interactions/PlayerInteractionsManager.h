#pragma once

#include "game/Game.h"

namespace Game::PickUps {
class PickUp;
}

namespace Game {

class Player;

/// Where the player is and whether it sits in a vehicle.
class PlayerInteractionsManager final : public Component {
public:
    Ref<Game::Player> Player;
    bool inVehicle = false;             ///< The player sits in a vehicle.
    Ref<SceneObject> GetInMetroButton;  ///< Shown while the player stands at a metro station.
    Ref<SceneObject> GetWeaponButton;   ///< The pick-up button; its first child marks a pick-up that needs a video.
    Ref<PickUps::PickUp> pickup;        ///< The pick-up whose trigger the player stands in.
    static inline bool weaponPickupTrigger = false;  ///< The player stands in a pick-up's trigger.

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
    /// The pick-up button's action: takes the current pick-up. One that needs a rewarded video waits for a video
    /// service to grant it, and without one is never taken.
    void OnPickUpWeapon();

    /// Moves the player there once he is on foot and in his own body: false when there is no player. A later call
    /// replaces one that is still waiting.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = NoRotation);
    bool TeleportPlayerToPosition(const Transform& target) {
        return TeleportPlayerToPosition(target.Position(), target.Rotation());
    }

private:
    void OnCreate() override { instance = this; }

    Routine Teleport(Vec3 position, Quat rotation);

    RoutineId m_TeleportCoroutine{};

    static inline Ref<PlayerInteractionsManager> instance;
};

}  // namespace Game
