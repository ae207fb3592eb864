/*
 * Projects, measures and blends 3D vectors, with angles in degrees. Slerp and RotateTowards both
 * reduce their inputs to unit directions, turn one towards the other through TurnDirection, then
 * put a length back. Nothing is kept here between calls: SmoothDamp leaves its state in the
 * caller's `velocity`, which has to be handed back on the next step.
 */
#include "engine/math/Vector.h"

#include "engine/math/Rotation.h"

namespace Engine {

Vec3 Project(Vec3 v, Vec3 direction) {
    const float lengthSquared = LengthSquared(direction);
    if (lengthSquared < NegligibleLength * NegligibleLength) return Vec3(0);
    // Dividing by the squared length cancels the length of `direction`: (3, 4, 0) along (2, 0, 0)
    // gives 6 / 4 = 1.5, hence (3, 0, 0).
    return direction * (Dot(v, direction) / lengthSquared);
}

Vec3 AnyPerpendicular(Vec3 v) {
    const Vec3 a = glm::abs(v);
    // The axis of the smallest component is the least parallel to `v`, which keeps the cross
    // product away from zero unless `v` itself is.
    const Vec3 other = a.x <= a.y && a.x <= a.z ? Axis::Right : a.y <= a.z ? Axis::Up : Axis::Forward;
    return Normalized(Cross(v, other));
}

Vec3 ClosestPointOnSegment(Vec3 point, Vec3 start, Vec3 end) {
    const Vec3 along = end - start;
    const float lengthSquared = LengthSquared(along);
    if (lengthSquared == 0) return start;
    return start + along * Clamp01(Dot(point - start, along) / lengthSquared);
}

float AngleBetween(Vec3 a, Vec3 b) {
    const float denominator = std::sqrt(LengthSquared(a) * LengthSquared(b));
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return Degrees(std::acos(Clamp(Dot(a, b) / denominator, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to)));
}

namespace {

/// Turns the unit vector `from` by `degrees` towards the unit vector `to`, in their common plane.
Vec3 TurnDirection(Vec3 from, Vec3 to, float degrees) {
    Vec3 axis = Cross(from, to);
    // Parallel or opposite vectors span no plane, so any perpendicular has to serve as the axis.
    if (LengthSquared(axis) < 1e-12f) axis = AnyPerpendicular(from);
    return AngleAxis(degrees, axis) * from;
}

}  // namespace

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float fromLength = Length(from), toLength = Length(to);
    if (fromLength <= NegligibleLength || toLength <= NegligibleLength) return LerpUnclamped(from, to, t);
    const Vec3 fromDirection = from / fromLength, toDirection = to / toLength;
    const Vec3 direction = TurnDirection(fromDirection, toDirection, AngleBetween(fromDirection, toDirection) * t);
    return direction * LerpUnclamped(fromLength, toLength, t);
}

Vec3 RotateTowards(Vec3 from, Vec3 to, float maxDegrees) {
    const float length = Length(from);
    if (length <= NegligibleLength || Length(to) <= NegligibleLength) return from;
    const Vec3 fromDirection = from / length, toDirection = Normalized(to);
    const float angle = AngleBetween(fromDirection, toDirection);
    if (angle <= maxDegrees) return toDirection * length;
    return TurnDirection(fromDirection, toDirection, maxDegrees) * length;
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0) return from;
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Close to exp(-x) without calling it: x = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const Vec3 target = to;
    const Vec3 change = ClampLength(from - to, maxSpeed * smoothTime);
    // Caps the pull of a distant goal; `target` keeps the real one for the overshoot test.
    to = from - change;
    const Vec3 push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    Vec3 result = to + (change + push) * decay;
    if (Dot(target - from, result - target) > 0) {  // It would overshoot: stop at the target.
        result = target;
        velocity = (result - target) / deltaTime;
    }
    return result;
}

}  // namespace Engine
