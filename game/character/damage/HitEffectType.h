#pragma once

namespace Game {

/// The effect a damageable thing shows where it is hit.
enum class HitEffectType {
    Blood = 0,
    Sparks = 1,
};

}  // namespace Game
