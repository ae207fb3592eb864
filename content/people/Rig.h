#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/animation/Skeleton.h"
#include "game/character/body/Human.h"

/// The one humanoid rig that every person of the city shares: an object "metarig" under the model, holding a chain of
/// bones named "rig:...". Bones face +z at rest, with the arms hanging at the sides, and the feet on the model's
/// origin.
namespace Content::People {

/// From the model to the hips.
inline constexpr std::string_view HipsPath = Game::Human::HipsPath;

namespace Bone {
inline constexpr const char* Hips = Game::HumanRig::HipsBone;
inline constexpr const char* Spine = "rig:Spine";
inline constexpr const char* Chest = "rig:Chest";
inline constexpr const char* Neck = "rig:Neck";
inline constexpr const char* Head = "rig:Head";
inline constexpr const char* LeftEye = "rig:LeftEye";
inline constexpr const char* RightEye = "rig:RightEye";
inline constexpr const char* LeftShoulder = "rig:LeftShoulder";
inline constexpr const char* LeftArm = "rig:LeftArm";
inline constexpr const char* LeftForearm = "rig:LeftForearm";
inline constexpr const char* LeftHand = "rig:LeftHand";
inline constexpr const char* RightShoulder = "rig:RightShoulder";
inline constexpr const char* RightArm = "rig:RightArm";
inline constexpr const char* RightForearm = "rig:RightForearm";
inline constexpr const char* RightHand = "rig:RightHand";
inline constexpr const char* LeftThigh = "rig:LeftThigh";
inline constexpr const char* LeftShin = "rig:LeftShin";
inline constexpr const char* LeftFoot = "rig:LeftFoot";
inline constexpr const char* LeftToes = "rig:LeftToes";
inline constexpr const char* RightThigh = "rig:RightThigh";
inline constexpr const char* RightShin = "rig:RightShin";
inline constexpr const char* RightFoot = "rig:RightFoot";
inline constexpr const char* RightToes = "rig:RightToes";
}  // namespace Bone

/// One bone of the rig at rest.
struct RigBone {
    const char* Name;
    const char* Parent;  ///< Null for the hips, which hang from "metarig".
    Vec3 Offset;         ///< From the parent, in metres; every bone's rotation at rest is none.
    BoneRole Role;
};

/// The bones in order, each after its parent.
const std::vector<RigBone>& RigBones();

/// Where a bone sits at rest in the model's space.
Vec3 RestPosition(std::string_view bone);

/// Lengths of the limbs that clips bend, in metres.
namespace Limb {
inline constexpr float Thigh = 0.47f;
inline constexpr float Shin = 0.45f;
inline constexpr float AnkleHeight = 0.08f;  ///< Above the sole.
inline constexpr float HeelBack = 0.06f;     ///< From the ankle back to the heel's edge.
inline constexpr float BallForward = 0.13f;  ///< From the ankle forward to the ball of the foot.
}  // namespace Limb

/// Which bone plays which role, for the animator and its look-at.
std::shared_ptr<const Skeleton> RigSkeleton();

/// Builds "metarig" and its bones under `model`, and returns the bones in `RigBones` order.
std::vector<Ref<Transform>> BuildRig(SceneObject& model);

}  // namespace Content::People
