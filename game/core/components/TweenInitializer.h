#pragma once

#include "engine/scene/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/Game.h"

namespace Game {

/// Makes the world's tweening ready before anything tweens.
class TweenInitializer final : public Component {
private:
    void OnCreate() override { World::Get<TweenSystem>(); }
};

}  // namespace Game
