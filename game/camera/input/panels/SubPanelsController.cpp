/*
 * Swaps one sub-panel for another by switching their objects off and on and telling the panels on
 * them, if they have one.
 */
#include "game/camera/input/panels/SubPanelsController.h"

namespace Game::GlobalComponent {

void SubPanelsController::OpenPanel(int index) {
    const int count = static_cast<int>(ControlPanels.size());
    // With an empty list count is 0 and every index is refused, so the lookups below are not
    // reached.
    if (index == currentPanelIndex || index < 0 || index >= count) return;
    if (const Ref<SceneObject>& current = ControlPanels[static_cast<std::size_t>(currentPanelIndex)]) {
        current->SetActive(false);
        if (const Ref<ControlPanel> panel = current->Find<ControlPanel>()) panel->OnClose();
    }
    if (const Ref<SceneObject>& next = ControlPanels[static_cast<std::size_t>(index)]) {
        next->SetActive(true);
        if (const Ref<ControlPanel> panel = next->Find<ControlPanel>()) panel->OnOpen();
    }
    currentPanelIndex = index;
}

}  // namespace Game::GlobalComponent
