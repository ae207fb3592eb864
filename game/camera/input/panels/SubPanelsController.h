#pragma once

#include <vector>

#include "game/camera/input/panels/ControlPanel.h"

namespace Game::GlobalComponent {

/// A panel made of sub-panels, one shown at a time. Opening or closing the controller leaves its sub-panels as they
/// are.
class SubPanelsController final : public ControlPanel {
public:
    std::vector<Ref<SceneObject>> ControlPanels;  ///< The sub-panels, by index.
    int IndexForFirstPanel = 0;                   ///< Not read: the first sub-panel is the one authored shown.

    /// Shows the sub-panel of this index in place of the current one; the current index or one past the end does
    /// nothing.
    void OpenPanel(int index);
    int CurrentPanelIndex() const { return currentPanelIndex; }

private:
    int currentPanelIndex = 0;
};

}  // namespace Game::GlobalComponent
