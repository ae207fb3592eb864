#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"

namespace Fixture {
using namespace Engine;

inline std::shared_ptr<AnimationClip> MakeClip(std::string name, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = std::move(name);
    clip->Length = length;
    clip->Loop = loop;
    return clip;
}

/// A clip that holds one bone at one local position.
inline std::shared_ptr<AnimationClip> Holding(std::string bone, Vec3 position, float length = 1) {
    auto clip = MakeClip("Hold " + bone, length, true);
    clip->Curves(bone).Position = {{0, position}};
    return clip;
}

/// Walks `metres` forward per pass, turning `degrees` to the right.
inline std::shared_ptr<AnimationClip> Walking(float metres, float degrees = 0, float length = 1) {
    auto clip = MakeClip("Walk", length, true);
    clip->RootPosition = {{0, Vec3(0)}, {length, Vec3(0, 0, metres)}};
    clip->RootRotation = {{0, NoRotation}, {length, AngleAxis(degrees, Axis::Up)}};
    return clip;
}

}  // namespace Fixture
