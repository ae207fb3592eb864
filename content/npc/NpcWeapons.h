#pragma once

#include "content/Content.h"

namespace Content::Npc {

/// A pistol in the right hand and the fists, for police and gang members.
const SceneObject& GunmanWeaponsTemplate();
/// The fists alone, for townspeople.
const SceneObject& FistsWeaponsTemplate();

}  // namespace Content::Npc
