#pragma once

#include <string_view>

#include "game/Game.h"

namespace Game::Items {
class GameItemVehicle;
}

namespace Game {

/// The player's own vehicle: the one chosen last stands at the garage, and comes back there on the next start. It
/// stores the choice as the item's ID.
class GarageManager final : public Component {
public:
    static constexpr std::string_view VehicleKey = "MainVehicle";

    Ref<Transform> Place;  ///< Where the vehicle stands, and the way it faces.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<GarageManager> Instance();

    /// Makes the item's vehicle the main one, stores the choice and puts it at the garage.
    void SetVehicle(Items::GameItemVehicle& vehicle);
    /// Puts the main vehicle back at the garage once it is lost.
    void ResetVehicle();

    /// The main vehicle's template; none before a choice.
    Ref<const SceneObject> MainVehicle() const { return mainVehicle; }
    /// The main vehicle in the world; none once it is lost.
    Ref<SceneObject> ControlledObject() const { return controlledObject; }

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
    void OnFirstFrame() override;
    void Spawn();

    static inline Ref<GarageManager> instance;
    Ref<const SceneObject> mainVehicle;
    Ref<SceneObject> controlledObject;
};

}  // namespace Game
