#pragma once

#include <memory>
#include <vector>

#include "content/Content.h"
#include "engine/canvas/Sprite.h"
#include "engine/render/Mesh.h"

namespace Content::Weapons {

/// The weapons of the game. A model's grip is at its origin, its barrel or blade along +z and its top along +y;
/// `Muzzle` is where shots leave, and `ForeGrip` where a second hand holds it.
enum class Model { Fists, Bat, Machete, Pistol, Rifle, Shotgun, Minigun, EnergyGun, RocketLauncher };

struct WeaponModel {
    std::shared_ptr<Engine::Mesh> Mesh;  ///< For the fists, a clenched fist that only the icon shows.
    Vec3 Muzzle;
    Vec3 ForeGrip;
    std::shared_ptr<const Sprite> Icon;      ///< The model seen from its left side, for the game screen.
    std::shared_ptr<Engine::Mesh> Spinning;  ///< Barrels that turn about the model's z axis, drawn apart; may be none.
};

/// Made once for each model.
const WeaponModel& ModelOf(Model model);

/// A side view of a mesh, lit from the upper left, filling a square picture of `pixels`.
std::shared_ptr<const Sprite> DrawIcon(const std::vector<const Engine::Mesh*>& meshes, int pixels);

}  // namespace Content::Weapons
