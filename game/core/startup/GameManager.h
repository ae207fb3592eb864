#pragma once

#include "game/Game.h"

namespace Game {

/// The game scene's manager: it sets the frame pacing the game is tuned for and holds the global debug switch.
class GameManager final : public Component {
public:
    /// Extra debug reports, such as the pools' table of objects in use; they also need the game's debug logs on.
    static inline bool ShowDebugs = false;

    bool IsTransformersGame = false;  ///< The game is played with the transformer player model.

    /// The stored manager, else the one in the scene; none when the scene has none.
    static Ref<GameManager> Instance();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    static inline Ref<GameManager> instance;
};

}  // namespace Game
