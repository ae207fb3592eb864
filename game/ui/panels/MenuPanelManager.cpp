/*
 * Moves a screen from one panel to the next. `_currentPanelAnimator` holds the open panel; each
 * change closes it first, shows the new one, records it and plays the sound, so that the next
 * change knows what to hide.
 */
#include "game/ui/panels/MenuPanelManager.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/save/BaseProfile.h"

namespace Game {

void MenuPanelManager::OnFirstFrame() {
    // A panel opened before the first frame is passed in again, which `OpenPanel` ignores as
    // already open, so `FirstOpen` does not replace it.
    OpenPanel(FirstOpen && !_currentPanelAnimator ? FirstOpen : _currentPanelAnimator);
}

void MenuPanelManager::SetOpenFlag(Animator& panel, bool open) {
    // A panel without a graph has nothing to play, and is shown and hidden alone.
    if (panel.IsBound() && panel.Graph()) panel.SetBool(OpenKey, open);
}

void MenuPanelManager::Close(Animator& panel) {
    SetOpenFlag(panel, false);
    panel.GetObject().SetActive(false);
}

void MenuPanelManager::OpenPanel(const Ref<Animator>& panelAnimator) {
    if (!panelAnimator || panelAnimator == _currentPanelAnimator) return;
    try {
        if (_currentPanelAnimator) Close(*_currentPanelAnimator);
        panelAnimator->GetObject().SetActive(true);
        SetOpenFlag(*panelAnimator, true);
    } catch (const std::invalid_argument& failure) {
        Log::Error(" Error: {}", failure.what());
    }
    // Also reached after a logged failure, so the new panel counts as open and the next change
    // will close it.
    _currentPanelAnimator = panelAnimator;
    PlaySound();
}

void MenuPanelManager::SwitchPanel(const Ref<Animator>& switchPanel) {
    if (!switchPanel) return;
    // Closing comes first because the panel shown may be this same one: toggling `FirstOpen` while
    // it is open hides it and shows it again.
    if (_currentPanelAnimator) Close(*_currentPanelAnimator);
    // Both branches clear the flag of the panel they show, as the switch has always done.
    const Ref<Animator> shown = switchPanel == _currentPanelAnimator ? FirstOpen : switchPanel;
    if (shown) {
        shown->GetObject().SetActive(true);
        SetOpenFlag(*shown, false);
    }
    // Without a `FirstOpen`, toggling the open panel leaves none open.
    _currentPanelAnimator = shown;
    PlaySound();
}

void MenuPanelManager::PlaySound() {
    const Ref<AudioSource> sound = Find<AudioSource>();
    if (sound && sound->IsRunning()) sound->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    World::Current().RequestQuit();
}

}  // namespace Game
