#pragma once

#include "game/Game.h"

namespace Game {

/// The first demonstration menu of the camera kit: the five main modes and the camera effects, the sprint shake
/// among them. Unlike the later menus it leaves the cursor and the playing effects as they are when the mode changes.
class DemoMain final : public Component {
public:
    Ref<Transform> Player;       ///< The demo character.
    Vec2 effectsGUIPos{10, 10};  ///< Pixels from the top left.
    Vec2 gameModesGUIPos{170, 10};
    bool displayEffects = false;
    bool showGameModes = true;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Game
