/*
 * One table of bones, each with its parent, offset and role, drives everything here. RestPosition
 * adds up its offsets, RigSkeleton turns it into role names, and BuildRig creates one scene object
 * per entry. The table is made on first use and is not changed afterwards, so a bone added to it
 * reaches all three.
 */
#include "content/people/Rig.h"

#include <stdexcept>

namespace Content::People {
namespace {

// Only left offsets are written down; the right bone gets the same one with x negated, so the two
// sides cannot drift apart.
RigBone Side(const char* left, const char* right, bool isLeft, const char* leftParent, const char* rightParent,
             Vec3 leftOffset, BoneRole leftRole, BoneRole rightRole) {
    if (isLeft) return {left, leftParent, leftOffset, leftRole};
    return {right, rightParent, {-leftOffset.x, leftOffset.y, leftOffset.z}, rightRole};
}

// Each parent must come before its children, because BuildRig looks the parent up among the bones
// it has already created.
std::vector<RigBone> MakeBones() {
    using namespace Bone;
    std::vector<RigBone> bones = {
        {Hips, nullptr, {0, 1.04f, 0}, BoneRole::Hips},
        {Spine, Hips, {0, 0.11f, -0.01f}, BoneRole::Spine},
        {Chest, Spine, {0, 0.17f, 0}, BoneRole::Chest},
        {Neck, Chest, {0, 0.23f, -0.01f}, BoneRole::Neck},
        {Head, Neck, {0, 0.09f, 0.015f}, BoneRole::Head},
        {LeftEye, Head, {-0.032f, 0.09f, 0.09f}, BoneRole::LeftEye},
        {RightEye, Head, {0.032f, 0.09f, 0.09f}, BoneRole::RightEye},
    };
    for (const bool left : {true, false}) {
        bones.push_back(Side(LeftShoulder, RightShoulder, left, Chest, Chest, {-0.05f, 0.2f, -0.01f},
                             BoneRole::LeftShoulder, BoneRole::RightShoulder));
        bones.push_back(Side(LeftArm, RightArm, left, LeftShoulder, RightShoulder, {-0.14f, -0.01f, 0},
                             BoneRole::LeftArm, BoneRole::RightArm));
        bones.push_back(Side(LeftForearm, RightForearm, left, LeftArm, RightArm, {-0.02f, -0.31f, 0},
                             BoneRole::LeftForearm, BoneRole::RightForearm));
        bones.push_back(Side(LeftHand, RightHand, left, LeftForearm, RightForearm, {-0.01f, -0.27f, 0.01f},
                             BoneRole::LeftHand, BoneRole::RightHand));
    }
    for (const bool left : {true, false}) {
        bones.push_back(Side(LeftThigh, RightThigh, left, Hips, Hips, {-0.095f, -0.04f, 0}, BoneRole::LeftThigh,
                             BoneRole::RightThigh));
        // The leg offsets use the same Limb lengths as PlaceFeet, so its solved knees match the
        // real bones. They also bring the ankle to 1.04 - 0.04 - 0.47 - 0.45 = 0.08 m, which is
        // AnkleHeight, and so put the sole on the ground.
        bones.push_back(Side(LeftShin, RightShin, left, LeftThigh, RightThigh, {0, -Limb::Thigh, 0}, BoneRole::LeftShin,
                             BoneRole::RightShin));
        bones.push_back(Side(LeftFoot, RightFoot, left, LeftShin, RightShin, {0, -Limb::Shin, 0}, BoneRole::LeftFoot,
                             BoneRole::RightFoot));
        bones.push_back(Side(LeftToes, RightToes, left, LeftFoot, RightFoot,
                             {0, 0.02f - Limb::AnkleHeight, Limb::BallForward}, BoneRole::LeftToes,
                             BoneRole::RightToes));
    }
    return bones;
}

}  // namespace

const std::vector<RigBone>& RigBones() {
    static const std::vector<RigBone> bones = MakeBones();
    return bones;
}

Vec3 RestPosition(std::string_view bone) {
    for (const RigBone& entry : RigBones()) {
        // Plain addition up the chain is enough because no bone is rotated at rest. The head, for
        // example, sits at a height of 1.04 + 0.11 + 0.17 + 0.23 + 0.09 = 1.64 m. An unknown name
        // throws.
        if (entry.Name == bone) return entry.Parent ? RestPosition(entry.Parent) + entry.Offset : entry.Offset;
    }
    throw std::invalid_argument(fmt::format("The rig has no bone {}", bone));
}

std::shared_ptr<const Skeleton> RigSkeleton() {
    // The lambda runs once, and all callers share the one const skeleton.
    static const auto skeleton = [] {
        auto named = std::make_shared<Skeleton>();
        for (const RigBone& bone : RigBones()) named->Name(bone.Role, bone.Name);
        return named;
    }();
    return skeleton;
}

std::vector<Ref<Transform>> BuildRig(SceneObject& model) {
    SceneObject& metarig = model.AddChild("metarig");
    std::vector<Ref<Transform>> bones;
    for (const RigBone& bone : RigBones()) {
        // The lookup result is dereferenced unchecked, which relies on the table's order.
        Transform& parent = bone.Parent ? *metarig.GetTransform().FindDescendant(bone.Parent) : metarig.GetTransform();
        bones.emplace_back(parent.GetObject().AddChild(bone.Name, bone.Offset).GetTransform());
    }
    return bones;
}

}  // namespace Content::People
