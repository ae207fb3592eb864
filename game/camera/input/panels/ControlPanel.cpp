#include "game/camera/input/panels/ControlPanel.h"

namespace Game::GlobalComponent {
namespace {
constexpr const char* GetOutButtonCall = "DefferedGetOutButtonActivate";
}

Ref<Animator> ControlPanel::GetPanelAnimator() {
    if (!panelAnimator) panelAnimator = Find<Animator>();
    return panelAnimator;
}

void ControlPanel::ShowGetOutButtonAfter(const Ref<SceneObject>& button, float delay) {
    CallAfter(GetOutButtonCall, delay, [button] {
        if (button) button->SetActive(true);
    });
}

void ControlPanel::HideGetOutButton(const Ref<SceneObject>& button) {
    // A showing still to come would put the button on a closed panel, or on the next vehicle's before its get-in ends.
    CancelCalls(GetOutButtonCall);
    if (button) button->SetActive(false);
}

}  // namespace Game::GlobalComponent
