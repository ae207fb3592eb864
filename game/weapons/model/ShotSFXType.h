#pragma once

#include <cstdint>

namespace Game::Weapons {

/// The muzzle effect a gun shows when it fires.
enum class ShotSFXType : std::int32_t {
    None = -1,
    Gun = 0,
    Laser = 1,
    AlternativeLaser = 2,
};

}  // namespace Game::Weapons
