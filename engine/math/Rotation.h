#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

namespace Engine {

/// Starts as the identity. `a * b` applies `b` first; `q * v` rotates a vector.
using Quat = glm::quat;

inline constexpr Quat NoRotation{1, 0, 0, 0};

/// Degrees, applied z, x, y. Positive pitch looks down, positive yaw turns right, positive roll lifts the right side.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float pitch, float yaw, float roll) {
    return FromEuler(Vec3(pitch, yaw, roll));
}

/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// Points +z along `forward` with +y as near to `up` as it can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);

/// The shortest turn from one direction to another.
Quat RotationBetween(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}

/// Degrees in 0..180.
float AngleBetween(Quat a, Quat b);

/// Both blends take the short way round. `Lerp` is cheaper; `Slerp` turns at an even rate.
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

}  // namespace Engine
