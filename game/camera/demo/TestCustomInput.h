#pragma once

#include "game/Game.h"

namespace Game {

/// Drives the custom input preset from the mouse, as a script of one's own would: the wheel zooms, holding the left
/// button pans, and letting it go sets a waypoint on the ground under the pointer.
class TestCustomInput final : public Component {
private:
    void OnFrame() override;
};

}  // namespace Game
