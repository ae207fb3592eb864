#pragma once

#include <string_view>

#include "game/Game.h"

namespace Game::Items {
class GameItemVehicle;
}

namespace Game {

class ControlableObjectRespawner;

/// The player's own vehicle: the one chosen last stands at the garage, through the garage's respawner, which puts
/// it back whenever the garage's sector comes on without it. The choice is stored as the item's ID, so the vehicle
/// waits there on the next start too.
class GarageManager final : public Component {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    Ref<ControlableObjectRespawner> MainRespawner;  ///< Stands where the vehicle does, the way it faces.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<GarageManager> Instance();

    /// Makes the item's vehicle the main one, stores the choice and puts it at the garage, sending the one there
    /// before back.
    void SetVehicle(Items::GameItemVehicle& vehicle);
    /// Puts the main vehicle back at the garage once it is lost.
    void ResetVehicle();

    /// The main vehicle's template; none before a choice.
    Ref<const SceneObject> MainVehicle() const;
    /// The main vehicle in the world; none once it is lost.
    Ref<SceneObject> ControlledObject() const;

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFirstFrame() override;

    static inline Ref<GarageManager> instance;
};

}  // namespace Game
