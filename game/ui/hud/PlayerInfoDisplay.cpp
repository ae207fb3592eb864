/*
 * Ties interface elements to the player's profile: each reads the current value once, then
 * subscribes to later changes and redraws from the value passed in.
 */
#include "game/ui/hud/PlayerInfoDisplay.h"

#include "engine/canvas/Label.h"
#include "game/economy/profile/PlayerInfoManager.h"

namespace Game::UI {
using Character::PlayerInfoManager;
using Character::PlayerInfoType;

void PlayerInfoDisplayBase::OnFirstFrame() {
    const Ref<PlayerInfoManager> profile = PlayerInfoManager::Instance();
    // The type is read at this point, so changing `InfoType` afterwards does not move the
    // subscription.
    profile->AddOnValueChangedEvent(GetInfoType(), {Ref<Tracked>(this), [this](int value) { OnChangeValue(value); }});
    InfoValue = profile->GetInfoValue(GetInfoType());
    Display();
}

void PlayerInfoDisplayBase::OnChangeValue(int value) {
    InfoValue = value;
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->SetText(BeforeText + std::to_string(InfoValue));
}

// With no points the button switches its own object off, and only the change handler registered
// here brings it back.
void LevelUpedButton::OnCreate() {
    Show(PlayerInfoManager::UpgradePoints());
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints,
                                                          {Ref<Tracked>(this), [this](int points) { Show(points); }});
}

void LevelUpedButton::Show(int upgradePoints) {
    GetObject().SetActive(upgradePoints > 0);
}

}  // namespace Game::UI
