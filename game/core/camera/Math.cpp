/*
 * Converts between directions and yaw and pitch, and flattens vectors or levels rotations;
 * `ToCartesian` returns unit length whatever the length given to `ToSpherical`.
 */
#include "game/core/camera/Math.h"

namespace Game::Math {

void ToSpherical(Vec3 direction, float& yaw, float& pitch) {
    yaw = std::atan2(direction.x, direction.z);
    // The direction needs no unit length: (0, 2, 2) gives atan2(2, 2), a quarter of pi.
    pitch = std::atan2(direction.y, std::sqrt(direction.x * direction.x + direction.z * direction.z));
}

Vec3 ToCartesian(float yaw, float pitch) {
    return {std::sin(yaw) * std::cos(pitch), std::sin(pitch), std::cos(yaw) * std::cos(pitch)};
}

Vec3 VectorXZ(Vec3 vector) {
    return Normalized(Flat(vector));
}

void CorrectRotationUp(Quat& rotation) {
    rotation = LookRotation(rotation * Axis::Forward, Axis::Up);
}

}  // namespace Game::Math
