#include "engine/math/Rotation.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>

namespace Engine {

Quat FromEuler(Vec3 degrees) {
    // z first, then x, then y; each a rotation about a world axis of the partly turned frame's parent.
    const Quat pitch = glm::angleAxis(Radians(degrees.x), Axis::Right);
    const Quat yaw = glm::angleAxis(Radians(degrees.y), Axis::Up);
    const Quat roll = glm::angleAxis(Radians(degrees.z), Axis::Forward);
    return yaw * pitch * roll;
}

namespace {
float WrapDegrees(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    return wrapped >= 360 ? 0 : wrapped;
}
}  // namespace

Vec3 ToEuler(Quat rotation) {
    // For m = Ry * Rx * Rz, m(1,2) = -sin x, m(0,2) / m(2,2) = tan y and m(1,0) / m(1,1) = tan z. glm is column-major:
    // element (row r, column c) is m[c][r].
    const Mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = Clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw, roll;
    if (std::abs(sinPitch) < 0.99999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {  // Looking straight up or down: roll and yaw turn about one axis, so all of it goes to yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0;
    }
    return {WrapDegrees(Degrees(pitch)), WrapDegrees(Degrees(yaw)), WrapDegrees(Degrees(roll))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    if (unit == Vec3(0)) return NoRotation;
    return glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return NoRotation;
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3(0)) x = AnyPerpendicular(z);  // `up` is parallel to `forward`.
    const Vec3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(Mat3(x, y, z)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from), b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) return NoRotation;
    if (Dot(a, b) < -0.999999f) return glm::angleAxis(Pi, AnyPerpendicular(a));
    return glm::rotation(a, b);
}

float AngleBetween(Quat a, Quat b) {
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return dot > 1 - 1e-6f ? 0 : Degrees(2 * std::acos(dot));
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                               from.z + (to.z - from.z) * t));
}

Quat Slerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    if (angle == 0 || angle <= maxDegrees) return to;
    return Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
