#pragma once

#include "engine/math/Rotation.h"

namespace Engine {

/// A bone's local pose.
struct BonePose {
    Vec3 Position;
    Quat Rotation = NoRotation;
    Vec3 Scale{1};
};

}  // namespace Engine
