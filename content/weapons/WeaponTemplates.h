#pragma once

#include "content/Content.h"
#include "content/weapons/WeaponModels.h"

namespace Game::Weapons {
class MeleeWeapon;
}

namespace Content::Weapons {

/// The weapon that a model is made into: a pooled template named after it ("Pistol", "Rifle", "Shotgun", "Minigun",
/// "EnergyGun", "Bat", "Machete"), hung by its grip in a hand. Not for the fists, which belong to the body.
const SceneObject& WeaponTemplate(Model model);

/// The fists and their two punches, one trigger on each hand of the person's rig under `body`.
Game::Weapons::MeleeWeapon& AddFists(SceneObject& body);

/// Where a held weapon hangs in the right hand, created on first use.
Transform& RightHandGrip(SceneObject& body);

}  // namespace Content::Weapons
