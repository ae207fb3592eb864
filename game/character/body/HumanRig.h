#pragma once

#include <string_view>

/// The one rig that every humanoid body shares, living or ragdoll: an object "metarig" under the model, holding a
/// chain of bones named "rig:...", the hips at its top.
namespace Game::HumanRig {

inline constexpr const char* HipsBone = "rig:Hips";
/// From a body's model, or a ragdoll's root, to its hips.
inline constexpr std::string_view HipsPath = "metarig/rig:Hips";
static_assert(HipsPath.ends_with(HipsBone));

}  // namespace Game::HumanRig
