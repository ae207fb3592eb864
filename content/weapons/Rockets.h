#pragma once

#include "content/Content.h"

namespace Content::Weapons {

/// The rocket of the launcher: a pooled body that flies straight, trailing fire and a smoke that hangs in the air,
/// and bursts into the street's explosion where it strikes.
const SceneObject& RocketTemplate();

}  // namespace Content::Weapons
