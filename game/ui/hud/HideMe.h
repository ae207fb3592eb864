#pragma once

#include <vector>

#include "game/Game.h"

namespace Game {

/// Hides its models while the player sits in a vehicle, and shows them again once the player is out.
class HideMe final : public Component {
public:
    std::vector<Ref<SceneObject>> Models;
    bool isHiden = false;

private:
    void OnFrame() override;
};

}  // namespace Game
