#pragma once

#include <map>

#include "game/camera/input/panels/ControlPanel.h"

namespace Game {
class MenuPanelManager;
}

namespace Game::GlobalComponent {

/// Keeps the control panels of the game screen, one per type, and switches between them: exactly one is open, and
/// each switch closes it before the next opens. It lives on "UI/Canvas/Game/Controls", next to the panel switcher
/// that shows and hides the panels.
class ControlsPanelManager final : public Component {
public:
    static constexpr std::string_view ObjectPath = "UI/Canvas/Game/Controls";

    /// The stored manager, else the one on the controls object. Throws when there is none.
    static ControlsPanelManager& Instance();
    static Ref<ControlsPanelManager> Existing() { return instance; }

    /// Opens the panel of this type unless it is open already. Throws `std::out_of_range` for a type without a panel,
    /// and leaves the open panel open.
    void SwitchPanel(Game::ControlsType type);
    /// Opens the panel of this type, and in it the sub-panel of this index when it has sub-panels.
    void SwitchSubPanel(Game::ControlsType type, int index);

    /// Maps every panel under this object, switched on or off, except those inside sub-panel controllers.
    void SetUpPanels();
    /// Rebuilds the map and answers the transform of the panel of that type.
    Transform& GetControlPanel(Game::ControlsType type);
    /// The panel that the switcher, or a switcher nested in its first panel, opens first. Throws when there is none.
    static Ref<ControlPanel> GetControlPanel(const MenuPanelManager& switcher);

    Ref<ControlPanel> ActivePanel() const { return activePanel; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    MenuPanelManager& PanelManager();

    static inline Ref<ControlsPanelManager> instance;

    Ref<ControlPanel> activePanel;
    std::map<Game::ControlsType, Ref<ControlPanel>> panels;
    Ref<MenuPanelManager> panelManager;
};

}  // namespace Game::GlobalComponent
