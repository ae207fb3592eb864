#pragma once

#include "game/Game.h"

namespace Game {
class HitEntity;
}

namespace Game::Weapons {

/// What a shot's ray found.
enum class TargetType {
    Enemy = 0,    ///< A living entity that is not a friend of the shooter.
    Default = 1,  ///< Something else.
    UseObject = 2,
    None = 3,  ///< Nothing within range.
};

/// The outcome of the latest cast; every cast overwrites it, so read it before the next.
struct CastResult {
    Ref<SceneObject> TargetObject;  ///< The object of the collider hit; none without a hit.
    Vec3 HitPosition;               ///< The hit point; without a hit, the end of the ray.
    Weapons::TargetType TargetType = TargetType::None;
    Ref<Game::HitEntity> HitEntity;  ///< The entity on the object hit.
    Vec3 HitVector;                  ///< The ray's direction.
    float RayLength = 0;             ///< Metres to the hit point, or the whole range.
};

}  // namespace Game::Weapons
