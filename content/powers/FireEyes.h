#pragma once

#include "content/Content.h"

namespace Content::Powers {

/// The fire eyes, a gun with nothing to hold: two red lines burn from the eyes of whoever takes it up, at what the
/// crosshair is on.
const SceneObject& FireEyesTemplate();

}  // namespace Content::Powers
