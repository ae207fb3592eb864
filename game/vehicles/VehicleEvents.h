#pragma once

#include "game/missions/quests/GameEvents.h"

namespace Game::Vehicle {

class DrivableVehicle;

/// Somebody took the wheel of the vehicle.
struct GetIntoVehicleEvent final : IEvent {
    Ref<DrivableVehicle> Vehicle;
    explicit GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) : Vehicle(std::move(vehicle)) {}
};

/// The driver has left the vehicle and it stands parked again.
struct GetOutVehicleEvent final : IEvent {
    Ref<DrivableVehicle> Vehicle;
    explicit GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) : Vehicle(std::move(vehicle)) {}
};

/// The driver of the vehicle is drowning in it; raised every physics step that it lasts.
struct VehicleDrawingEvent final : IEvent {
    Ref<DrivableVehicle> Vehicle;
    explicit VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) : Vehicle(std::move(vehicle)) {}
};

}  // namespace Game::Vehicle
