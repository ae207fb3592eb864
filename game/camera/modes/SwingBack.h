#pragma once

#include "game/Game.h"
#include "game/core/camera/Math.h"

/// The swing of a following camera back behind its target, shared by the modes that follow a body or a vehicle.
namespace Game::Character::Modes {

inline constexpr float SwingBackRate = 10;
inline constexpr float SwungBack = 0.1f;       ///< Radians from the resting direction at which a swing back ends.
inline constexpr float TurnedRecently = 0.1f;  ///< Seconds after a manual turn during which the swing back waits.

/// The yaw that looks along the transform's facing.
inline float YawOf(const Transform& transform) {
    const Vec3 forward = transform.Forward();
    return std::atan2(forward.x, forward.z);
}

/// Turns `dir` a step towards the resting direction behind `target` at `restingPitch`, faster with `speed`; answers
/// whether the camera's own yaw and pitch (`yawPitch`, radians) have come back to rest.
inline bool SwingBehind(Vec3& dir, const Transform& target, float restingPitch, Vec2 yawPitch, float speed) {
    const float restingYaw = YawOf(target);
    const bool back = std::abs(restingYaw - yawPitch.x) < SwungBack && std::abs(restingPitch - yawPitch.y) < SwungBack;
    const Quat swing = RotationBetween(dir, Math::ToCartesian(restingYaw, restingPitch));
    dir = Slerp(NoRotation, swing, Clamp01(Time::Delta() * speed * SwingBackRate)) * dir;
    return back;
}

}  // namespace Game::Character::Modes
