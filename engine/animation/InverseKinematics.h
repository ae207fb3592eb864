#pragma once

#include "engine/math/Rotation.h"

// The solvers behind the animator's inverse kinematics, on world-space points, so that they know no scene.
namespace Engine::InverseKinematics {

/// Turns in world space that bring the end of a two-bone limb to a target: apply `Middle` to the middle bone's
/// rotation first, then `Upper` to the upper bone's, which carries the rest along.
struct LimbTurns {
    Quat Middle = NoRotation;
    Quat Upper = NoRotation;
};

/// A target out of reach gets the limb stretched towards it. The middle joint bends towards `hint` by `hintWeight`;
/// without one it keeps the plane it bends in now.
LimbTurns SolveLimb(Vec3 upper, Vec3 middle, Vec3 end, Vec3 target, Vec3 hint, float hintWeight);

/// The direction from `eye` to `target`, turned back to within `maxDegrees` of `forward`.
Vec3 LimitedDirection(Vec3 eye, Vec3 forward, Vec3 target, float maxDegrees);

}  // namespace Engine::InverseKinematics
