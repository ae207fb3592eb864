#pragma once

#include <string>
#include <vector>

#include "game/Game.h"

namespace Game {

/// The help window of the camera-kit demonstrations: the controls of the current camera mode, shown and hidden with
/// the H key or its toggle, and a toggle for the mode's live parameter window.
class HelpScreen final : public Component {
public:
    Vec2 guiPos{10, 10};  ///< Pixels from the top left.
    Vec2 showLiveGUIPos{10, 50};
    bool show = true;
    bool showLiveGUI = false;

    /// The lines the window shows for the current camera mode.
    static std::vector<std::string> Lines();

private:
    void OnFrame() override;
};

}  // namespace Game
