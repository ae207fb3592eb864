#pragma once

#include "engine/animation/Animator.h"
#include "tests/engine/animation/Clips.h"

namespace Fixture {

/// A small humanoid whose bones carry the roles' own names. It stands at the origin facing +z, arms out to the sides.
inline SceneObject& MakeBody(const std::string& name = "Body") {
    SceneObject& body = SceneObject::Create(name);
    SceneObject& hips = body.AddChild("Hips", {0, 1, 0});
    SceneObject& spine = hips.AddChild("Spine", {0, 0.2f, 0});
    SceneObject& chest = spine.AddChild("Chest", {0, 0.2f, 0});
    chest.AddChild("Neck", {0, 0.2f, 0}).AddChild("Head", {0, 0.1f, 0});
    for (const auto& [side, x] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        const std::string named(side);
        chest.AddChild(named + "Arm", {0.2f * x, 0.15f, 0})
            .AddChild(named + "Forearm", {0.3f * x, 0, 0.02f})
            .AddChild(named + "Hand", {0.3f * x, 0, 0});
        hips.AddChild(named + "Thigh", {0.1f * x, 0, 0})
            .AddChild(named + "Shin", {0, -0.45f, 0.02f})
            .AddChild(named + "Foot", {0, -0.45f, 0});
    }
    return body;
}

inline Transform& BoneOf(SceneObject& body, const char* name) {
    return *body.GetTransform().FindDescendant(name);
}

}  // namespace Fixture
