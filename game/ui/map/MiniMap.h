#pragma once

#include "game/Game.h"

namespace Game::MiniMap {

/// The mini-map of the game screen: the object it follows, and the mark the player set on the full map.
class MiniMap final : public Component {
public:
    Ref<SceneObject> Target;
    Ref<SceneObject> UserMark;
    Ref<SceneObject> PlayerObject;  ///< What `ResetTarget` follows again.

    /// The stored map, else the one in the scene; none when there is none.
    static Ref<MiniMap> Instance() {
        if (!instance) instance = FindInScene<MiniMap>();
        return instance;
    }

    void ResetTarget() { Target = PlayerObject; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<MiniMap> instance;
};

}  // namespace Game::MiniMap
