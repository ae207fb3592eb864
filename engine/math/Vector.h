#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

// Space is left-handed and in metres: +x right, +y up, +z forward. Vectors start as zero.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

/// A vector this short has no direction.
inline constexpr float NegligibleLength = 0.00001f;

inline float Dot(Vec2 a, Vec2 b) {
    return glm::dot(a, b);
}
inline float Dot(Vec3 a, Vec3 b) {
    return glm::dot(a, b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}
inline float LengthSquared(Vec2 v) {
    return Dot(v, v);
}
inline float LengthSquared(Vec3 v) {
    return Dot(v, v);
}
inline float Length(Vec2 v) {
    return glm::length(v);
}
inline float Length(Vec3 v) {
    return glm::length(v);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// Zero for a negligible length.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
    const float length = glm::length(v);
    return length > NegligibleLength ? v / length : glm::vec<N, float>(0);
}

template <int N>
glm::vec<N, float> ClampLength(glm::vec<N, float> v, float maxLength) {
    return glm::length(v) > maxLength ? Normalized(v) * maxLength : v;
}

template <int N>
glm::vec<N, float> LerpUnclamped(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return from + (to - from) * t;
}

template <int N>
glm::vec<N, float> Lerp(glm::vec<N, float> from, glm::vec<N, float> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

template <int N>
glm::vec<N, float> MoveTowards(glm::vec<N, float> from, glm::vec<N, float> to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

/// No more than a negligible length apart.
template <int N>
bool Approximately(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::distance(a, b) < NegligibleLength;
}

inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// The horizontal part.
inline Vec3 Flat(Vec3 v) {
    return WithY(v, 0);
}

inline bool IsFinite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

/// The part of `v` along `direction`, which may have any length.
Vec3 Project(Vec3 v, Vec3 direction);
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    return v - Project(v, normal);
}
inline Vec3 Reflect(Vec3 v, Vec3 unitNormal) {
    return glm::reflect(v, unitNormal);
}

/// Some unit vector at right angles to `v`.
Vec3 AnyPerpendicular(Vec3 v);

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end);

/// Degrees in 0..180; 0 when either vector is zero.
float AngleBetween(Vec3 a, Vec3 b);
inline float AngleBetween(Vec2 a, Vec2 b) {
    return AngleBetween(Vec3(a, 0), Vec3(b, 0));
}

/// Degrees; about the up axis, positive when `to` lies to the right of `from`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Blends direction along the arc and length linearly.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

/// Turns `from` towards the direction of `to`, keeping its length.
Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees);

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed = Infinity);

}  // namespace Engine
