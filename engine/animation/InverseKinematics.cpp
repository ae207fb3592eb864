#include "engine/animation/InverseKinematics.h"

#include <cmath>

namespace Engine::InverseKinematics {
namespace {

/// How far short of straight a stretched limb stays, so that its bending plane stays defined.
constexpr float Slack = 1e-4f;

float AngleOf(Vec3 a, Vec3 b) {
    return std::acos(Clamp(Dot(Normalized(a), Normalized(b)), -1.0f, 1.0f));
}

/// The part of `v` across `axis`, which is of unit length.
Vec3 Across(Vec3 v, Vec3 axis) {
    return v - axis * Dot(v, axis);
}

/// Bends the middle joint so that the limb spans `reach`.
Quat Bend(Vec3 upper, Vec3 middle, Vec3 end, Vec3 hint, float hintWeight, float reach) {
    const Vec3 toUpper = upper - middle, toEnd = end - middle;
    const float upperLength = Length(toUpper), lowerLength = Length(toEnd);
    const float cosine =
        (upperLength * upperLength + lowerLength * lowerLength - reach * reach) / (2 * upperLength * lowerLength);
    const float wanted = std::acos(Clamp(cosine, -1.0f, 1.0f));
    const Vec3 plane = Cross(toUpper, toEnd);
    if (Length(plane) > Slack * upperLength * lowerLength) {
        // Turning the lower bone about this axis opens the joint.
        return glm::angleAxis(wanted - AngleOf(toUpper, toEnd), Normalized(plane));
    }
    // A straight limb has no bending plane: fold the end away from the hint, which brings the middle towards it.
    Vec3 side = hintWeight > 0 ? Across(hint - middle, Normalized(toEnd)) : Vec3(0);
    if (Length(side) <= NegligibleLength) side = AnyPerpendicular(toEnd);
    return glm::angleAxis(Pi - wanted, Normalized(Cross(toEnd, -side)));
}

/// The turn about the upper-to-target axis that brings the middle joint round towards the hint.
Quat TwistTowardsHint(Vec3 upper, Vec3 middle, Vec3 target, Vec3 hint, float hintWeight) {
    const Vec3 axis = Normalized(target - upper);
    const Vec3 elbow = Across(middle - upper, axis), wanted = Across(hint - upper, axis);
    if (axis == Vec3(0) || Length(elbow) <= NegligibleLength || Length(wanted) <= NegligibleLength) return NoRotation;
    const float angle = std::atan2(Dot(Cross(elbow, wanted), axis), Dot(elbow, wanted));
    return glm::angleAxis(angle * hintWeight, axis);
}

}  // namespace

LimbTurns SolveLimb(Vec3 upper, Vec3 middle, Vec3 end, Vec3 target, Vec3 hint, float hintWeight) {
    const float upperLength = Distance(upper, middle), lowerLength = Distance(middle, end);
    if (upperLength <= NegligibleLength || lowerLength <= NegligibleLength) return {};
    const float shortest = std::abs(upperLength - lowerLength) + Slack;
    const float reach = Clamp(Distance(upper, target), shortest, upperLength + lowerLength - Slack);
    hintWeight = Clamp01(hintWeight);

    LimbTurns turns;
    turns.Middle = Bend(upper, middle, end, hint, hintWeight, reach);
    const Vec3 bentEnd = middle + turns.Middle * (end - middle);
    turns.Upper = RotationBetween(bentEnd - upper, target - upper);
    if (hintWeight > 0) {
        const Vec3 swungMiddle = upper + turns.Upper * (middle - upper);
        turns.Upper = TwistTowardsHint(upper, swungMiddle, target, hint, hintWeight) * turns.Upper;
    }
    return turns;
}

Vec3 LimitedDirection(Vec3 eye, Vec3 forward, Vec3 target, float maxDegrees) {
    const Vec3 wanted = Normalized(target - eye);
    const float angle = AngleBetween(forward, wanted);
    if (wanted == Vec3(0) || angle <= maxDegrees) return wanted;
    return Slerp(Normalized(forward), wanted, maxDegrees / angle);
}

}  // namespace Engine::InverseKinematics
