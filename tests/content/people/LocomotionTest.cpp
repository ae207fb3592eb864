#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "content/people/HeroGraph.h"
#include "content/people/Locomotion.h"
#include "content/people/Rig.h"

namespace Content::People {
namespace {

/// Where a bone of the rig lies at a moment of a clip, in the space of the root as it stood when the clip began.
Vec3 BoneAt(const AnimationClip& clip, const char* bone, float seconds) {
    std::vector<const RigBone*> chain;
    for (const char* name = bone; name;) {
        const auto& bones = RigBones();
        const auto found =
            std::ranges::find_if(bones, [&](const RigBone& each) { return std::string_view(each.Name) == name; });
        chain.insert(chain.begin(), &*found);
        name = found->Parent;
    }
    Mat4 pose(1);
    for (const RigBone* link : chain) {
        Vec3 offset = link->Offset;
        Quat turn = NoRotation;
        for (const BoneCurves& curves : clip.Bones) {
            if (curves.Bone != link->Name) continue;
            if (!curves.Position.empty()) offset = Sample(curves.Position, seconds);
            if (!curves.Rotation.empty()) turn = Sample(curves.Rotation, seconds);
        }
        pose = pose * glm::translate(Mat4(1), offset) * glm::mat4_cast(turn);
    }
    return Vec3(pose[3]) + Sample(clip.RootPosition, seconds);
}

struct Stride {
    const char* Clip;
    float Stance;  ///< Share of the cycle that a foot is planted, as the clip was made.
};

class PlantedFeet : public testing::TestWithParam<Stride> {
protected:
    static const AnimationClip& ClipNamed(std::string_view name) {
        const LocomotionClips& clips = Locomotion();
        for (const auto& clip : {clips.Walk, clips.Run, clips.Sprint, clips.CrouchWalk, clips.WalkBack}) {
            if (clip->Name == name) return *clip;
        }
        throw std::invalid_argument("no such clip");
    }
};

TEST_P(PlantedFeet, StayPutWhileTheBodyMovesOn) {
    const AnimationClip& clip = ClipNamed(GetParam().Clip);
    const float stance = GetParam().Stance * clip.Length;
    for (const auto& [bone, start] : {std::pair{Bone::LeftToes, 0.0f}, std::pair{Bone::RightToes, 0.5f}}) {
        // The ball of the foot, from when the sole lies flat until the heel has risen.
        const float from = start * clip.Length + 0.2f * stance, to = start * clip.Length + 0.95f * stance;
        const Vec3 planted = BoneAt(clip, bone, from);
        for (float t = from; t <= to; t += clip.Length / 48) {
            const Vec3 ball = BoneAt(clip, bone, t);
            EXPECT_LT(Distance(ball, planted), 0.03f) << bone << " at " << t << " s";
            EXPECT_LT(ball.y, 0.05f) << bone << " lifts at " << t << " s";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gaits, PlantedFeet,
                         testing::Values(Stride{"Walk", 0.58f}, Stride{"Run", 0.22f}, Stride{"Sprint", 0.16f},
                                         Stride{"CrouchWalk", 0.6f}, Stride{"WalkBack", 0.6f}),
                         [](const auto& info) { return std::string(info.param.Clip); });

TEST(Locomotion, TheArmsSwingAgainstTheLegs) {
    const AnimationClip& walk = *Locomotion().Walk;
    // With the left foot ahead the right hand is ahead, and the other way round half a cycle later.
    for (const float t : {0.0f, 0.5f}) {
        const float seconds = t * walk.Length;
        const float feet = BoneAt(walk, Bone::LeftFoot, seconds).z - BoneAt(walk, Bone::RightFoot, seconds).z;
        const float hands = BoneAt(walk, Bone::RightHand, seconds).z - BoneAt(walk, Bone::LeftHand, seconds).z;
        EXPECT_GT(feet * hands, 0.02f) << "at " << t;
    }
}

TEST(Locomotion, EachVaultClimbsBetweenItsTwoEventsAndEndsStandingStill) {
    for (const auto& clip : {Locomotion().VaultLow, Locomotion().VaultMedium}) {
        ASSERT_EQ(clip->Events.size(), 2u) << clip->Name;
        EXPECT_EQ(clip->Events[0].Name, "ClimbStart");
        EXPECT_EQ(clip->Events[1].Name, "ClimbEnd");
        EXPECT_LT(clip->Events[0].Time, clip->Events[1].Time);
        EXPECT_LT(clip->Events[1].Time, clip->Length);
        EXPECT_FALSE(clip->Loop) << "a vault plays once, to its end";
    }
}

}  // namespace
}  // namespace Content::People
