/*
 * Looks panels up by control type and keeps track of the one that is active. Creation fills the
 * map from the children and takes the panel that the switcher opens first; each later switch
 * closes the active panel, hands the new one's animator to the switcher and then opens it. The
 * panels learn of a switch through OnOpen and OnClose, while the showing is left to the switcher.
 */
#include "game/camera/input/panels/ControlsPanelManager.h"

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "game/camera/input/panels/SubPanelsController.h"
#include "game/ui/panels/MenuPanelManager.h"

namespace Game::GlobalComponent {

ControlsPanelManager& ControlsPanelManager::Instance() {
    if (!instance) {
        // The search takes in switched-off objects, so the manager can be found before OnCreate
        // has stored it.
        if (const Ref<SceneObject> holder = FindObject(ObjectPath, Inactive::Include)) {
            instance = holder->Find<ControlsPanelManager>();
        }
    }
    if (!instance) throw std::logic_error("ControlsPanelManager is not initialized");
    return *instance;
}

void ControlsPanelManager::OnCreate() {
    instance = this;
    SetUpPanels();
    // Only OnOpen is called here, without the switcher's OpenPanel, because this is the panel the
    // switcher itself starts with.
    activePanel = GetControlPanel(PanelManager());
    activePanel->OnOpen();
}

void ControlsPanelManager::OnDestroy() {
    // A newer manager may have stored itself already; the end of an older one must not clear it.
    if (instance == this) instance = nullptr;
}

MenuPanelManager& ControlsPanelManager::PanelManager() {
    if (!panelManager) panelManager = Find<MenuPanelManager>();
    return *panelManager;
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    for (const Ref<ControlPanel>& panel : FindAllInChildren<ControlPanel>(Inactive::Include)) {
        if (panel.As<SubPanel>()) continue;
        // emplace leaves an existing entry alone, so of two panels with one type the first found
        // stays.
        if (!panels.emplace(panel->GetPanelType(), panel).second) {
            Log::Error("Two control panels of type {}: {} and {}; the second is left out",
                       NameOf(panel->GetPanelType()), panels.at(panel->GetPanelType())->Path(), panel->Path());
        }
    }
}

Transform& ControlsPanelManager::GetControlPanel(Game::ControlsType type) {
    SetUpPanels();
    return panels.at(type)->GetTransform();
}

Ref<ControlPanel> ControlsPanelManager::GetControlPanel(const MenuPanelManager& switcher) {
    const MenuPanelManager* current = &switcher;
    while (current->FirstOpen) {
        const SceneObject& first = current->FirstOpen->GetObject();
        if (const Ref<ControlPanel> panel = first.Find<ControlPanel>()) return panel;
        const Ref<MenuPanelManager> nested = first.Find<MenuPanelManager>();
        // A first panel that leads back to the same switcher would keep the walk going for ever,
        // so it ends in the error below.
        if (!nested || nested.Get() == current) break;
        current = nested.Get();
    }
    const std::string culprit = current->FirstOpen ? current->FirstOpen->Path() : current->Path() + " (FirstOpen)";
    Log::Error("Check {} for a ControlPanel or MenuPanelManager component", culprit);
    throw std::logic_error("Can't find ControlPanel component or MenuPanelManager");
}

void ControlsPanelManager::SwitchPanel(Game::ControlsType type) {
    const Ref<ControlPanel> panel = panels.at(type);
    if (!panel || panel == activePanel) return;
    if (activePanel) activePanel->OnClose();
    PanelManager().OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    // Stored last, so ActivePanel still answers the old panel while OnClose and OnOpen run.
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(Game::ControlsType type, int index) {
    // This returns early when the panel is open already, and the sub-panel can still change below.
    SwitchPanel(type);
    if (const Ref<SubPanelsController> controller = activePanel.As<SubPanelsController>()) controller->OpenPanel(index);
}

}  // namespace Game::GlobalComponent
