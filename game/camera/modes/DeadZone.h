#pragma once

#include "game/Game.h"

namespace Engine {
class Camera;
}

namespace Game::Character::Modes {

/// The followed point of a camera with a dead zone: it stays while `averaged` moves inside the ellipse `deadZone`
/// (metres across and along the view, seen from `camera`), and is sprung after it once it leaves, up to the rim.
Vec3 FollowThroughDeadZone(Vec3 followed, Vec3 averaged, Vec2 deadZone, const Camera* camera, Vec3& springVelocity,
                           float spring);

}  // namespace Game::Character::Modes
