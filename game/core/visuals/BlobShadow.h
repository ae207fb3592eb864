#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "game/Game.h"

namespace Game {

/// A soft dark quad on the ground under its target, which shrinks as the target rises: a shadow for things that cast
/// none of their own.
class BlobShadow final : public Component {
public:
    Ref<Transform> targetObject;
    LayerMask groundLayer = LayerMask::All();
    float shadowSize = 1.5f;        ///< Metres across when the target stands on the ground.
    float maxDistance = 5;          ///< Metres of height above which the shadow is no longer found.
    float yOffset = 0.1f;           ///< Metres above the ground, so that the quad does not flicker into it.
    float raycastOffset = 0.1f;     ///< Metres above the target that the downward ray starts.
    std::optional<RaycastHit> hit;  ///< The latest ground found.

private:
    void OnFrame() override;
};

}  // namespace Game
