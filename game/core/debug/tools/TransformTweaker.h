#pragma once

#include "game/Game.h"

namespace Game::Tools {

/// Copies the pose of one tree onto another of the same names, for a level designer lining up two copies of a model.
class TransformTweaker final : public Component {
public:
    Ref<Transform> TargetTransform;      ///< Copied from.
    Ref<Transform> ChangeableTransform;  ///< Copied to.
    bool recursive = false;              ///< Also the children found by name, level by level.
    bool copyLocalValue = false;         ///< Local position and rotation instead of world ones.
    int howDeep = 0;                     ///< Recursive visits allowed, counted over the whole copy.
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;  ///< Always the local scale.
    int counterDepth = 0;

    void Tweak();

private:
    void Copy(const Transform& source, Transform& destination);
};

}  // namespace Game::Tools
