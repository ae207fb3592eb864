#pragma once

#include "content/Content.h"

namespace Game::Traffic {
class TrafficManager;
}

namespace Content::Vehicles {

/// What the traffic manager sends onto the roads: citizens' cars with a lane driver and a seated driver, and police
/// cars with a chasing autopilot, a siren and an officer who gets out to fight.
void AddTrafficVehicles(Game::Traffic::TrafficManager& traffic);

/// The lane driver's brain, with its sensing box ahead of the car and the traffic engine's voice.
const SceneObject& TrafficDriverTemplate();
/// The chasing brain of a police car, with its five sensors.
const SceneObject& PoliceAutopilotTemplate();

}  // namespace Content::Vehicles
