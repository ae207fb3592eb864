#pragma once

#include <memory>

#include "engine/animation/AnimatorGraph.h"

/// How people sit in a car and leave it: one set of clips for the hero, the NPC drivers and their seated models.
namespace Content::Vehicles {

/// At the wheel: hips on the seat, thighs along it, shins down to the pedals and both hands on the rim.
std::shared_ptr<const Engine::AnimationClip> SeatedClip();
/// Dead at the wheel: slumped forward over it, arms hanging.
std::shared_ptr<const Engine::AnimationClip> SlumpedClip();
/// From the seat to standing beside the door, turning out of the car.
std::shared_ptr<const Engine::AnimationClip> ClimbOutClip();
/// Pulled out by the collar: arms up, a stagger, and back on the feet.
std::shared_ptr<const Engine::AnimationClip> DraggedOutClip();

/// The seated driver's own graph: at the wheel until "DeadInCar", then slumped.
std::shared_ptr<const Engine::AnimatorGraph> SeatedDriverGraph();

/// An NPC's way out of a car on "StartInCar": climbing out, dragged out with "ForceGet", or falling out dead with
/// "DeadInCar"; each ends standing in "Grounded".
void AddCarExitStates(Engine::AnimatorLayer& layer);

}  // namespace Content::Vehicles
