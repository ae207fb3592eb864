#pragma once

#include "game/Game.h"

namespace Game::MiniMap {

/// The mini-map of the game screen: the object it follows, and the mark the player set on the full map.
class MiniMap final : public Component {
public:
    Ref<SceneObject> Target;
    Ref<SceneObject> UserMark;
    Ref<SceneObject> PlayerObject;  ///< What `ResetTarget` follows again.

    /// The map of the scene, which each one makes itself as it is created; none when there is none. Getting in and
    /// out of cars asks, and a search would walk the whole city in a scene without a map.
    static Ref<MiniMap> Instance() { return instance; }

    void ResetTarget() { Target = PlayerObject; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<MiniMap> instance;
};

}  // namespace Game::MiniMap
