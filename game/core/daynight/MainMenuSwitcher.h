#pragma once

#include "game/Game.h"

namespace Engine {
class Light;
}

namespace Game {

/// Gives the main menu a random look as it opens: a starry night (lighting set 0) or a sunny day (set 1). With more
/// sets than two, the others leave the look as the scene has it.
class MainMenuSwitcher final : public Component {
public:
    Ref<Light> Sun;
    Ref<SceneObject> Clouds;
    Ref<SceneObject> Stars;

private:
    void OnFirstFrame() override;
};

}  // namespace Game
