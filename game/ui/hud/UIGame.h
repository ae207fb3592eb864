#pragma once

#include "engine/input/Keys.h"
#include "game/Game.h"

namespace Engine {
class Label;
}

namespace Game::UI {

/// The controller of the gameplay screen: it pauses and resumes the game for the panels and buttons that ask, and
/// takes screenshots on a key.
class UIGame final : public Component {
public:
    Key ScreenshotKey = Key::Keypad0;
    bool HDScreenshots = false;  ///< Screenshots at twice the screen's size.
    Ref<SceneObject> pausePanel;
    Ref<SceneObject> FreeGoldPanel;  ///< The rewarded free offer.
    /// The countdowns of the thrown powers, each on its power's button.
    Ref<Label> netTimerText, ballonTimerText, bubbleTimerText;
    /// Raised as the pause panel opens.
    Signal<> OnPausePanelOpen;

    /// Set when it wakes; none without one.
    static Ref<UIGame> Instance() { return instance; }

    /// Time stops and the game sounds fall silent. With no advertising to show first, the flag changes nothing.
    void Pause(bool isShowInterstitial = false);
    void Resume();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    static inline Ref<UIGame> instance;
};

}  // namespace Game::UI
