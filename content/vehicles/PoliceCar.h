#pragma once

#include "content/Content.h"

namespace Content::Vehicles {

struct CarModel;
struct CarLayout;

/// The police car's siren: its wail, and a red and a blue glow over the two halves of its light bar.
void AddSiren(SceneObject& root, const CarModel& model, const CarLayout& layout);

}  // namespace Content::Vehicles
