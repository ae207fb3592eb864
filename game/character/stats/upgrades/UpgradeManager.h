#pragma once

#include <string>
#include <vector>

#include "game/Game.h"
#include "game/character/stats/PanelsList.h"

namespace Game {

class UpgradeElement;

/// A tab of the upgrade screen: what shows while it is the chosen one, and what shows while it is not.
struct UpgradePanel {
    std::string name;
    PanelsList type = PanelsList::none;
    Ref<SceneObject> OnState, OffState;
};

/// Spends upgrade points: each raises one stat by a level, up to level 5, where a higher stat level may ask for a
/// higher player level first.
class UpgradeManager final : public Component {
public:
    static constexpr int MaxStatLevel = 5;

    std::vector<UpgradePanel> Panels;
    /// Entry k: the player level needed to raise a stat from level k. Empty: no level is needed.
    std::vector<int> LevelPerStatLevel;

    /// The one set when it woke, else the one in the scene; none when the scene has none.
    static Ref<UpgradeManager> Instance();

    /// Whether the player's level allows the element's stat its next level.
    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    /// A point for a level of the element's stat, when there is a point, the level allows it and the stat is not at
    /// its top; the player's stats are read again, filled up.
    void Upgrade(UpgradeElement& element);
    void UpgradeStat(UpgradeElement& element) { Upgrade(element); }
    /// Shows the chosen look of the panels of that tab and the unchosen look of the others.
    void SwitchBackground(PanelsList panel);

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<UpgradeManager> instance;
};

}  // namespace Game
