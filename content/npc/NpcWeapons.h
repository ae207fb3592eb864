#pragma once

#include "content/Content.h"

namespace Content::Npc {

/// A pistol for the right hand of police and gang members; their fists are on their bodies.
const SceneObject& GunmanWeaponsTemplate();

}  // namespace Content::Npc
