#pragma once

#include "content/Content.h"
#include "engine/audio/AudioClip.h"

namespace Content::Weapons {

/// The synthesised sounds of weapons, made once each.
struct WeaponSounds {
    AudioClip PistolShot, RifleShot, ShotgunBlast, MinigunShot, EnergyShot;
    AudioClip Reload, Swing, Punch, BulletHit, Explosion;
    AudioClip RocketLaunch;  ///< The whoosh of a rocket leaving its tube.
};

const WeaponSounds& Sounds();

}  // namespace Content::Weapons
