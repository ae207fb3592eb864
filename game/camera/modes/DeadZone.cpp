/*
 * Springs a followed point after an averaged one, but only by the part of the gap that reaches
 * past the dead zone's rim.
 */
#include "game/camera/modes/DeadZone.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace Game::Character::Modes {

Vec3 FollowThroughDeadZone(Vec3 followed, Vec3 averaged, Vec2 deadZone, const Camera* camera, Vec3& springVelocity,
                           float spring) {
    const Vec3 offset = averaged - followed;
    const float length = Length(offset);
    // Also catches a zero gap, which could not be divided by below.
    if (length <= deadZone.x && length <= deadZone.y) return followed;
    const Vec3 direction = offset / length;
    const Vec3 local = camera ? camera->GetTransform().DirectionToLocal(direction) : direction;
    const float angle = std::atan2(local.x, local.z);
    // With a zone of (2, 1) and a gap of 3 m straight to the right, the rim is 2 and the goal lies
    // 1 m away.
    const float rim = Length(Vec2(deadZone.x * std::sin(angle), deadZone.y * std::cos(angle)));
    if (length <= rim) return followed;  // Moving inside the ellipse: the followed point stays.
    const Vec3 goal = followed + direction * (length - rim);
    return SmoothDamp(followed, goal, springVelocity, spring, Time::Delta());
}

}  // namespace Game::Character::Modes
