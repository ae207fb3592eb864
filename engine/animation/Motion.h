#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

/// Clips mixed by one or two float parameters. All of them run at the same normalised time, so their cycles stay in
/// step, and their weights always add up to 1.
struct BlendTree {
    enum class Kind {
        Linear,  ///< Along one parameter, between the two nearest thresholds.
        Planar,  ///< Over two parameters, by gradient bands: any layout of points, no two alike.
    };

    struct Child {
        std::shared_ptr<const AnimationClip> Clip;
        float Threshold = 0;  ///< Linear trees.
        Vec2 Point;           ///< Planar trees: (x, y) parameter values at which this clip plays alone.
    };

    Kind Type = Kind::Linear;
    std::string ParameterX;
    std::string ParameterY;  ///< Planar trees only.
    std::vector<Child> Children;

    /// Writes one weight per child. Linear children come in order of threshold.
    void Weigh(Vec2 value, std::span<float> weights) const;
};

/// What a state plays: nothing, one clip or a blend tree.
class Motion {
public:
    Motion() = default;
    Motion(std::shared_ptr<const AnimationClip> clip) : clip(std::move(clip)) {}
    Motion(std::shared_ptr<const BlendTree> tree) : tree(std::move(tree)) {}
    Motion(std::shared_ptr<AnimationClip> clip) : clip(std::move(clip)) {}
    Motion(std::shared_ptr<BlendTree> tree) : tree(std::move(tree)) {}

    const AnimationClip* Clip() const { return clip.get(); }
    const BlendTree* Tree() const { return tree.get(); }

private:
    std::shared_ptr<const AnimationClip> clip;
    std::shared_ptr<const BlendTree> tree;
};

}  // namespace Engine
