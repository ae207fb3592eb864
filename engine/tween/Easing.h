#pragma once

namespace Engine {

/// How a tween's progress bends over its duration. "In" families start slowly, "Out" ones end slowly, "InOut" do
/// both. Back overshoots its ends, Elastic rings about them and Bounce falls onto them.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The eased progress for a linear progress `t` in 0..1. Every curve gives exactly 0 at 0 and 1 at 1; Back and
/// Elastic leave 0..1 in between.
float Eased(Ease ease, float t);

}  // namespace Engine
