#include "engine/animation/Animator.h"
#include "tests/scenarios/on-foot/OnFootScene.h"

namespace Game::Scenarios {
namespace {

/// A wall across his path whose near face is 6 m ahead of where he stands.
constexpr float WallNear = 6, WallHalfWidth = 3;

struct Approach {
    const char* name;
    float wallTop;                ///< Metres: a low vault below 1 m, a medium one from there.
    float thickness;              ///< Metres.
    float secondsAgainstTheWall;  ///< How long he pushes against its face before jumping; 0 jumps on the run.
};

void PrintTo(const Approach& approach, std::ostream* out) {
    *out << approach.name;
}

class VaultScenario : public OnFootScene, public testing::WithParamInterface<Approach> {};

TEST_P(VaultScenario, HeGoesOverTheWallNotThroughIt) {
    const float wallTop = GetParam().wallTop, wallFar = WallNear + GetParam().thickness;
    AddBlock("Wall", {0, wallTop / 2, (WallNear + wallFar) / 2}, {2 * WallHalfWidth, wallTop, wallFar - WallNear},
             Layer::SimpleStaticObject);
    auto overTheWall = [&](Vec3 point) {
        return std::abs(point.x) <= WallHalfWidth && point.z >= WallNear && point.z <= wallFar;
    };
    const Animator& animator = *hero->Find<Animator>();
    hands.PressKey(Key::W);
    ASSERT_TRUE(AdvanceUntil([&] { return Position().z > 3.5f; }, 5)) << "he runs towards the wall";
    AdvanceSeconds(GetParam().secondsAgainstTheWall);
    hands.TapKey(Key::Space);

    // The lowest that his hips and feet come while they are above the wall's footprint.
    float lowestOver = wallTop + 10;
    int samplesOver = 0;
    const bool across = AdvanceUntil(
        [&] {
            for (BoneRole role : {BoneRole::Hips, BoneRole::LeftFoot, BoneRole::RightFoot}) {
                const Vec3 bone = animator.Bone(role)->Position();
                if (!overTheWall(bone)) continue;
                lowestOver = std::min(lowestOver, bone.y);
                ++samplesOver;
            }
            return Position().z > 9;
        },
        5);
    hands.ReleaseKey(Key::W);
    AdvanceSeconds(1);
    EXPECT_GT(samplesOver, 0) << "his body passes over the wall";
    EXPECT_GE(lowestOver, wallTop) << "over the top of the wall, not through it";
    EXPECT_TRUE(across) << "on the far side, at z " << Position().z;
    EXPECT_NEAR(Position().y, 0, 0.05f);
    EXPECT_EQ(player->Health.Current, player->Health.Max);
}

INSTANTIATE_TEST_SUITE_P(Approaches, VaultScenario,
                         testing::Values(Approach{"OnePointTwoMetresOnTheRun", 1.2f, 0.3f, 0},
                                         Approach{"OnePointTwoMetresStandingAgainstIt", 1.2f, 0.3f, 2},
                                         Approach{"PointEightMetresStandingAgainstIt", 0.8f, 0.3f, 2},
                                         Approach{"ThinFenceOnTheRun", 1.2f, 0.1f, 0}),
                         [](const testing::TestParamInfo<Approach>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game::Scenarios
