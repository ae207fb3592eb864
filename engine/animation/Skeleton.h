#pragma once

#include <array>
#include <string>

namespace Engine {

/// What a bone does in a body, so that code can find the head or a hand on any rig.
enum class BoneRole {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftEye,
    RightEye,
    LeftShoulder,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
};

inline constexpr int BoneRoleCount = static_cast<int>(BoneRole::RightToes) + 1;

/// Names the bone that plays each role on one rig. A role that is not named is looked for under its own name
/// ("Hips", "LeftHand"), and a role whose bone is missing is simply absent.
///
/// Bones are scene objects below the animator. Their local +z is where they face: the head and the eyes look along it.
class Skeleton {
public:
    Skeleton& Name(BoneRole role, std::string bone) {
        names[static_cast<int>(role)] = std::move(bone);
        return *this;
    }

    /// Empty when the rig does not name the role.
    const std::string& NameOf(BoneRole role) const { return names[static_cast<int>(role)]; }

private:
    std::array<std::string, BoneRoleCount> names;
};

}  // namespace Engine
