#pragma once

#include "content/Content.h"

namespace Content::Vehicles {

struct CarModel;
struct CarLayout;

/// Gives the car its health on the "Hull" child that holds its body colliders: smoke that thickens as it is hurt,
/// fire at the last stage, and at the end the model's wreck and a blast.
void MakeDamageable(SceneObject& root, SceneObject& hull, const CarModel& model, const CarLayout& layout);

/// Lets the wreck's wheels fly off in the blast and come back on before it returns to its pool.
void MakeWreckWheelsLoose(SceneObject& wreck);

}  // namespace Content::Vehicles
