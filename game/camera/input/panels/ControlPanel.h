#pragma once

#include "engine/animation/Animator.h"
#include "game/Game.h"
#include "game/camera/input/panels/ControlsType.h"

namespace Game::GlobalComponent {

/// A panel of on-screen controls for one way of moving; the plain kind does nothing when it opens or closes. The panel
/// manager maps it by its type and opens one at a time; opening and closing switch its sticks and pads on and off, and
/// with them their named axes.
class ControlPanel : public Component {
public:
    Game::ControlsType ControlsType = Game::ControlsType::None;  ///< The type it is mapped under.

    Game::ControlsType GetPanelType() const { return ControlsType; }
    /// The animator on the panel's own object, which the panel switcher opens and closes.
    Ref<Animator> GetPanelAnimator();

    virtual void OnOpen() {}
    virtual void OnClose() {}

protected:
    /// Shows `button` once the get-in animation has had `delay` seconds of game time.
    void ShowGetOutButtonAfter(const Ref<SceneObject>& button, float delay);
    /// Hides it at once, and forgets a showing that was still to come.
    void HideGetOutButton(const Ref<SceneObject>& button);

private:
    Ref<Animator> panelAnimator;
};

/// A panel that lives inside a `SubPanelsController`, which opens and closes it; the panel manager does not map it.
class SubPanel : public ControlPanel {};

}  // namespace Game::GlobalComponent
