/*
 * Shows one stat's row and passes its buttons on to the upgrade manager. The bar is read from the
 * store once, on the first frame, and is moved by the manager after that. The raise button is
 * recoloured when the points change, after a press and on enabling.
 */
#include "game/character/stats/upgrades/UpgradeElement.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Slider.h"
#include "game/character/stats/StatsManager.h"
#include "game/character/stats/upgrades/UpgradeManager.h"
#include "game/economy/profile/PlayerInfoManager.h"

namespace Game {

using Character::PlayerInfoManager;
using Character::PlayerInfoType;

void UpgradeElement::OnFirstFrame() {
    if (progressBar) progressBar->SetValue(static_cast<float>(StatsManager::GetStat(stat)));
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(
        PlayerInfoType::UpgradePoints,
        {Ref<Tracked>(this), [this](int points) { OnUpgradePointsChangeHandler(points); }});
}

void UpgradeElement::OnUpgradePointsChangeHandler(int /*points*/) {
    UpdateButtonImage();
}

bool UpgradeElement::IsCanRaise() const {
    const Ref<UpgradeManager> upgrades = UpgradeManager::Instance();
    return PlayerInfoManager::UpgradePoints() > 0 && upgrades && upgrades->EnoughLevelForStatUping(*this);
}

void UpgradeElement::UpdateButtonImage() {
    // Dimming is only a look: a press still reaches `Upgrade`, where the manager repeats the
    // checks.
    if (ButtonImage) ButtonImage->SetColor(Color(1, 1, 1, IsCanRaise() ? 1 : 0.3f));
}

void UpgradeElement::Upgrade() {
    if (const Ref<UpgradeManager> upgrades = UpgradeManager::Instance()) upgrades->Upgrade(*this);
    // The manager spends the point before it stores the new level, so a colour set by the points
    // handler may rest on the old level; here both are written.
    UpdateButtonImage();
}

void UpgradeElement::SwitchButton() {
    if (const Ref<UpgradeManager> upgrades = UpgradeManager::Instance()) upgrades->SwitchBackground(panel);
}

}  // namespace Game
