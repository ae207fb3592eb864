#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"

namespace Game {

/// Switches the animated panels of a screen: one is open at a time. A panel is its animator's object; opening it
/// shows the object and sets the animator's "Open" flag, closing clears the flag and hides the object. Menus, the game
/// screen's dialogs and the control panels all open their panels through one of these.
class MenuPanelManager final : public Component {
public:
    static constexpr std::string_view OpenKey = "Open";

    Ref<Animator> FirstOpen;  ///< The panel opened first, and the one a switch back returns to.

    /// The latest manager to be made; none when the scene has none.
    static Ref<MenuPanelManager> Instance() { return instance; }

    /// Closes the open panel and opens this one, unless it is the open one already.
    void OpenPanel(const Ref<Animator>& panelAnimator);
    /// Toggles a panel: the open panel goes back to `FirstOpen`, any other becomes the open one.
    void SwitchPanel(const Ref<Animator>& switchPanel);
    Ref<Animator> GetCurrentPanel() const { return _currentPanelAnimator; }

    /// The reset of a new game: progress goes, the system settings stay.
    void ResetSaves();
    void ExitApplication();

private:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override;

    static void SetOpenFlag(Animator& panel, bool open);
    void Close(Animator& panel);
    void PlaySound();

    static inline Ref<MenuPanelManager> instance;

    Ref<Animator> _currentPanelAnimator;
};

}  // namespace Game
