#pragma once

#include "game/Game.h"
#include "game/character/stats/PanelsList.h"
#include "game/character/stats/StatsList.h"

namespace Engine {
class Image;
class Slider;
}  // namespace Engine

namespace Game {

/// One upgradable stat on the upgrade screen: its level as a bar of 0 to 5, a raise button that is bright while a
/// raise is possible, and the tab it belongs to.
class UpgradeElement final : public Component {
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    Ref<Image> ButtonImage;
    Ref<Slider> progressBar;

    /// A point to spend and a high enough player level. A stat at its top still shows as raisable.
    bool IsCanRaise() const;
    /// The raise button.
    void Upgrade();
    /// The tab button.
    void SwitchButton();
    void UpdateButtonImage();
    void OnUpgradePointsChangeHandler(int points);

private:
    void OnFirstFrame() override;
    void OnEnable() override { UpdateButtonImage(); }
};

}  // namespace Game
