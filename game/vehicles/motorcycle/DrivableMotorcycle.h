#pragma once

#include "game/vehicles/DrivableVehicle.h"

namespace Game::Vehicle {

/// A motorbike. Its rider sits astride it, held up by nothing, so that a blow that throws the bike throws him off too.
class DrivableMotorcycle final : public DrivableVehicle {
public:
    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }

    /// A seated rider falls off as a ragdoll that stays down, knocked by `disturber` along the bike's up direction,
    /// and the bike, no longer held upright, is free to tumble. Nothing happens to a bike nobody sits on.
    void ThrowOffRider(const Ref<HitEntity>& disturber);
};

}  // namespace Game::Vehicle
