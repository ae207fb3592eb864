#pragma once

#include <string>

#include "content/Content.h"
#include "content/people/BodyMesh.h"

namespace Game::Vehicle {
class DrivableVehicle;
class DummyDriver;
}  // namespace Game::Vehicle

/// The people at the wheel of the city's cars: a seated model and a driver health while they drive, and the person
/// who takes their place when they get out.
namespace Content::Vehicles {

/// The health that stands in for whoever drives, the player included.
const SceneObject& DriverStatusTemplate();
/// A driver seated in `outfit`, who gets out as the person `person`, dressed the same.
const SceneObject& DriverTemplate(const std::string& name, const SceneObject& person, const People::Outfit& outfit);
/// A townsman at the wheel, who gets out as the same man and fights back.
const SceneObject& CarDriverTemplate();
/// An officer at the wheel of a police car.
const SceneObject& PoliceDriverTemplate();

/// Seats a driver of `driverTemplate` at the wheel of `car`, as traffic does when it sends the car out.
Game::Vehicle::DummyDriver& SeatDriver(Game::Vehicle::DrivableVehicle& car, const SceneObject& driverTemplate);

}  // namespace Content::Vehicles
