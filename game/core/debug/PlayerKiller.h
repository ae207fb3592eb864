#pragma once

#include "engine/input/Keys.h"
#include "game/Game.h"

namespace Game {

/// Kills the player on a key, or on a button that only development builds show.
class PlayerKiller final : public Component {
public:
    Ref<SceneObject> KillButton;
    Engine::Key KillKey = Engine::Key::KeypadMinus;

    /// The death of whatever the player is now: his driver status in a vehicle, his ragdoll, or himself.
    void KillPlayer();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace Game
