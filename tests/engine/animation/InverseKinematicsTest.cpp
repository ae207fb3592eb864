/*
 * Checks the limb solver and the look limit on bare vectors, with no scene or animator. Each limb
 * case gives a built pose and a target; the test applies the returned turns itself and compares
 * the end, the bone lengths and the side the limb bends to.
 */
#include <gmock/gmock.h>

#include "engine/animation/InverseKinematics.h"

namespace {
using namespace Engine;
using namespace Engine::InverseKinematics;

struct LimbCase {
    const char* Name;
    Vec3 Middle, End;  ///< The upper joint is at the origin.
    Vec3 Target, Hint;
    float HintWeight;
    Vec3 ExpectedEnd;
};

class Limb : public testing::TestWithParam<LimbCase> {};

TEST_P(Limb, ReachesItsTargetAndBendsTowardsTheHint) {
    const LimbCase& limb = GetParam();
    const Vec3 upper(0);
    const LimbTurns turns = SolveLimb(upper, limb.Middle, limb.End, limb.Target, limb.Hint, limb.HintWeight);
    // The middle turn acts on the lower bone as built; the upper turn then carries the whole limb,
    // bend included.
    const Vec3 bentEnd = limb.Middle + turns.Middle * (limb.End - limb.Middle);
    const Vec3 middle = upper + turns.Upper * (limb.Middle - upper);
    const Vec3 end = upper + turns.Upper * (bentEnd - upper);

    EXPECT_NEAR(Distance(end, limb.ExpectedEnd), 0, 1e-3) << end.x << " " << end.y << " " << end.z;
    EXPECT_NEAR(Distance(middle, upper), Length(limb.Middle), 1e-4) << "Bones keep their lengths";
    EXPECT_NEAR(Distance(middle, end), Distance(limb.Middle, limb.End), 1e-4);
    if (limb.HintWeight > 0) {
        // Taking away the part along the line from the upper joint to the end leaves the sideways
        // bend.
        const Vec3 axis = Normalized(end - upper);
        const Vec3 elbow = middle - axis * Dot(middle, axis), wanted = limb.Hint - axis * Dot(limb.Hint, axis);
        EXPECT_GT(Dot(Normalized(elbow), Normalized(wanted)), 0.99f) << "The middle joint points at the hint";
    }
}

// Straight has no bend of its own, so the hint picks the side. Hinted is built bent towards +z but
// hinted towards -z. OutOfReach has two bones of 0.3 and ends stretched out at 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, Limb,
    testing::Values(LimbCase{"Bent", {0.3f, 0, 0.1f}, {0.6f, 0, 0}, {0.3f, -0.3f, 0.2f}, {}, 0, {0.3f, -0.3f, 0.2f}},
                    LimbCase{"Straight", {0.3f, 0, 0}, {0.6f, 0, 0}, {0.4f, 0, 0}, {0.2f, 0, -1}, 1, {0.4f, 0, 0}},
                    LimbCase{"Hinted", {0.3f, 0, 0.1f}, {0.6f, 0, 0}, {0, -0.5f, 0}, {0, 0, -1}, 1, {0, -0.5f, 0}},
                    LimbCase{"OutOfReach", {0.3f, 0, 0}, {0.3f, 0.3f, 0}, {0, 0, 5}, {}, 0, {0, 0, 0.6f}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(LookDirection, TurnsNoFurtherThanTheLimit) {
    const Vec3 eye(0, 1, 0);
    // This target is 90 degrees to the side, so the result stops at 45. The next is 45 degrees
    // off, inside its limit of 90, and keeps its direction.
    EXPECT_NEAR(AngleBetween(LimitedDirection(eye, Axis::Forward, {5, 1, 0}, 45), Axis::Forward), 45, 0.01f);
    EXPECT_NEAR(Distance(LimitedDirection(eye, Axis::Forward, {1, 1, 1}, 90), Normalized(Vec3(1, 0, 1))), 0, 1e-5);
}

}  // namespace
