#pragma once

#include "game/Game.h"

namespace Game {

/// Shows an effect when the player reaches a new level, unless he sits in a vehicle. The effect hides itself.
class OnLevelUpEffectEnabler final : public Component {
public:
    Ref<SceneObject> Effect;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Show();
};

}  // namespace Game
