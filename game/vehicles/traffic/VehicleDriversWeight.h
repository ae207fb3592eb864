#pragma once

#include <vector>

#include "game/vehicles/traffic/PrefabDistribution.h"

namespace Game::Traffic {

/// Which NPC drives which car.
class VehicleDriversWeight : public Component {
public:
    struct VehicleDistribution {
        Ref<SceneObject> Vehicle;         ///< A car template.
        PrefabDistribution Distribution;  ///< Over driver templates.
    };

    Ref<SceneObject> DefaultDriver;  ///< A driver template, for cars without a mix of their own.
    std::vector<VehicleDistribution> VehicleDistributions;

    /// A driver drawn from the first mix of this car template, or the default one when there is none or the draw
    /// is no driver.
    Ref<SceneObject> GetVehicleDriver(const Ref<SceneObject>& vehicle) const;
};

}  // namespace Game::Traffic
