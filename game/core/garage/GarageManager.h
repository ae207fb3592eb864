#pragma once

#include <string_view>

#include "game/Game.h"

namespace Game::Items {
class GameItemVehicle;
}

namespace Game::Vehicle {
class GarageSensor;
}

namespace Game {

class ControlableObjectRespawner;

/// The player's own vehicle: the one chosen last stands in the garage's slot, through the slot's respawner, which puts
/// it back whenever the garage's sector comes on without it. A new choice goes through the slot's sensor, so that it
/// replaces the vehicle parked there and never one the player sits in. The choice is stored as the item's ID, so the
/// vehicle waits there on the next start too.
class GarageManager final : public Component {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    Ref<ControlableObjectRespawner> MainRespawner;  ///< The slot's respawner.
    Ref<Vehicle::GarageSensor> GarageSensor;        ///< The slot's volume, which knows what stands in it.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<GarageManager> Instance();

    /// Makes the item's vehicle the main one, stores the choice and has the slot place it as soon as it is free.
    void SetVehicle(Items::GameItemVehicle& vehicle);
    /// Puts the stored main vehicle back in the slot, sending the one there before back; with `checkGarageFree`,
    /// only when nothing blocks the slot.
    void ResetVehicle(bool checkGarageFree = true);

    /// The template the slot places now: the main vehicle once one was chosen.
    Ref<const SceneObject> MainVehicle() const;
    /// The slot's vehicle in the world; none once it is lost.
    Ref<SceneObject> ControlledObject() const;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFirstFrame() override { ResetVehicle(false); }

    static inline Ref<GarageManager> instance;
};

}  // namespace Game
