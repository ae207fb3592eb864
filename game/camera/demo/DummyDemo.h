#pragma once

#include <string>

#include "game/Game.h"

namespace Game {

/// The demonstration menu of the camera kit: a column of camera-mode buttons and one of camera-effect buttons, each
/// opened by its toggle. A mode button points the camera at the demo character, switches the camera mode and the
/// input preset, and lays out the touch controls that suit the preset.
class DummyDemo final : public Component {
public:
    Ref<Transform> player;                  ///< The demo character.
    Ref<Transform> showcase;                ///< The item that the shop mode presents.
    std::string StartMode = "ThirdPerson";  ///< The mode button that the first frame presses.
    Vec2 effectsGUIPos{10, 10};             ///< Pixels from the top left.
    Vec2 gameModesGUIPos{170, 10};
    bool displayEffects = false;
    bool showGameModes = true;

    /// What the mode button of that name does; unknown names do nothing.
    void SelectMode(std::string_view name);
    /// Creates and plays the camera effect of that button name.
    void PlayEffect(std::string_view name);

private:
    void OnCreate() override;
    void OnFirstFrame() override { SelectMode(StartMode); }
    void OnFrame() override;

    void ModeButtons();
    void EffectButtons();
};

}  // namespace Game
