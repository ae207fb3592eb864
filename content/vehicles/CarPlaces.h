#pragma once

#include "content/Content.h"

namespace Game::Vehicle {
class GarageSensor;
}

namespace Content::Vehicles {

/// The garage's parking slot on the sidewalk before its doors, with the player's car waiting in it.
/// Made under `city`, so that it comes and goes with its sector and brings its car back with it. The slot's sensor
/// is what places a newly chosen car there.
Game::Vehicle::GarageSensor& AddGarageSlot(SceneObject& city, Vec3 garageFront);

/// A pad on the way up to the jump ramp that flings a car over it; `approach` is where the run-up starts, and the
/// ramp rises along +x from there.
void AddBoosterPad(SceneObject& city, Vec3 approach);

}  // namespace Content::Vehicles
