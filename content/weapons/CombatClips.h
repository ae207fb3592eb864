#pragma once

#include <memory>

#include "content/Content.h"
#include "engine/animation/AnimationClip.h"

namespace Content::Weapons {

/// The upper body's clips for fighting, on the shared rig. Shooting clips last one second and are played at the
/// weapon's rate of fire; a blow's length is the `AnimationLength` its weapon gives it.
struct CombatClips {
    using Clip = std::shared_ptr<const Engine::AnimationClip>;
    Clip PistolAim, PistolShoot, PistolReload;
    Clip RifleAim, RifleShoot, RifleReload;
    Clip PunchLeft, PunchRight;
    Clip BatSwing, BladeStab;
    Clip SuperKick;  ///< The whole body: a front kick that lands at half a second.
};

/// Seconds of each blow at attack speed 1.
namespace BlowLength {
inline constexpr float Punch = 0.5f;
inline constexpr float BatSwing = 0.8f;
inline constexpr float BladeStab = 0.5f;
inline constexpr float SuperKick = 0.9f;
}  // namespace BlowLength

/// Made once.
const CombatClips& Combat();

}  // namespace Content::Weapons
