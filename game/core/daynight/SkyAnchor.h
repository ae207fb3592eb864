#pragma once

#include "game/Game.h"

namespace Game {

/// Keeps its object over the main camera, so that what hangs in the sky (the stars) stays within the haze's reach
/// wherever the camera goes. It follows the camera's position only: the sky does not turn with the view.
class SkyAnchor final : public Component {
private:
    /// After the camera modes have placed the camera.
    int Priority() const override { return 1000; }
    void OnAfterFrame() override;
};

}  // namespace Game
