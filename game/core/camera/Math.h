#pragma once

#include <utility>

#include "game/Game.h"

/// Angle and vector helpers of the camera layer. Angles are radians: yaw about world up from +z towards +x, pitch up
/// from the horizontal.
namespace Game::Math {

/// The yaw atan2(x, z) and pitch atan2(y, |xz|) of a direction.
void ToSpherical(Vec3 direction, float& yaw, float& pitch);

/// The unit direction of a yaw and pitch: (sin yaw cos pitch, sin pitch, cos yaw cos pitch).
Vec3 ToCartesian(float yaw, float pitch);

/// (x, 0, z) at length 1, or zero when that is too short to have a direction.
Vec3 VectorXZ(Vec3 vector);

/// Removes the roll: the rotation looks along its own forward axis with world up.
void CorrectRotationUp(Quat& rotation);

template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}

}  // namespace Game::Math
