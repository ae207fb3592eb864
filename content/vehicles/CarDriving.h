#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace Content::Vehicles {

struct CarModel;
struct CarMeshes;
struct CarLayout;

/// The car's driving brain, shared by every car model: the controller with its engine and tyre sources.
const SceneObject& CarControllerTemplate();

/// The sounds a car makes while driven, synthesised: an engine loop whose pitch follows the revs, the gear change, and
/// the tyres squealing under the brake.
struct CarSounds {
    Engine::AudioClip Engine, GearShift, Brake;
};
const CarSounds& CarVoice();

/// Makes the tree a drivable car: the car component with its points, wheels and steering, the sounds, the camera
/// offsets and the model's own driving record, whose brake lamps light while it is driven.
void MakeDrivable(SceneObject& root, SceneObject& hull, const CarModel& model, const CarLayout& layout,
                  const CarMeshes& meshes);

}  // namespace Content::Vehicles
